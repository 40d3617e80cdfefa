#pragma once

#include "engine/canvas/Text.h"

/// A line of text that the player types. A press on it takes the focus; enter or a press elsewhere drops it.
class InputField final : public Text {
public:
    InputField();

    bool HasFocus() const;
    /// Takes UTF-8, with '\b' for backspace.
    void Type(std::string_view typed);

    void Bind(Fields& f) override;
    void Paint(Painter& painter) override;
    bool TakesPresses() const override { return true; }
    void OnPointerDown(Pointer& pointer) override;

private:
    int characterLimit = 12;
};
