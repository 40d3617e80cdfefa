#pragma once

#include "engine/canvas/Clip.h"

/// Lets a finger slide `content`, a child with a rectangle, within the object's own. It glides on when let go.
class ScrollView final : public Clip {
public:
    SceneObject content;

    /// Brings `object` as near to the middle as the content allows.
    void ScrollTo(SceneObject object);

    void Bind(Fields& f) override;
    bool TakesPresses() const override { return true; }
    void OnPointerDown(Pointer&) override { velocity = 0; }
    void OnPointerDrag(Pointer& pointer) override;
    void OnPointerUp(Pointer&) override { dragging = false; }
    void OnDisable() override;
    void OnUpdate(float dt) override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    void Scroll(float distance);

    bool horizontal = false;
    bool dragging = false;
    float velocity = 0;
};
