#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Shrinks under a finger, and clicks when the finger lifts on it.
class Button final : public Component {
public:
    Event<> Clicked;
    /// When false, presses are swallowed.
    bool interactable = true;

    void Bind(Fields& f) override;
    bool TakesPresses() const override { return true; }
    void OnPointerDown(Pointer& pointer) override;
    void OnPointerDrag(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnDisable() override { Object().SetSquash(1); }

private:
    float pressedScale = 0.92f;
};
