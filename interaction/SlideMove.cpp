#include "interaction/SlideMove.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"

void SlideMove::Update() {
    if (Input::PointerDown()) reference = Input::PointerPosition();
}

void SlideMove::Move(SceneObject object) {
    const bool horizontal = axis == Axis::Horizontal;
    const bool byWidth = normalise == Normalise::AlongAxis ? horizontal : normalise == Normalise::ByWidth;
    const Vec2 lead = TakeLead() * (byWidth ? 750 / Screen::Size().x : 1334 / Screen::Size().y);
    Vec2 position =
        object.LocalPosition() + (horizontal ? lead.x * object.Right() : lead.y * object.Up()) * FrameTime * gain;
    if (xLimits) position.x = glm::clamp(position.x, xLimits->x, xLimits->y);
    if (yLimits) position.y = glm::clamp(position.y, yLimits->x, yLimits->y);
    object.SetLocalPosition(position);
}

Vec2 SlideMove::TakeLead() {
    const Vec2 lead = Input::PointerPosition() - reference;
    reference = Lerp(reference, Input::PointerPosition(), FrameTime * 20);
    return lead;
}
