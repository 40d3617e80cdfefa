#include "interaction/SlideMove.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "interaction/ScreenFit.h"

void SlideMove::Update() {
    if (Input::PointerDown()) reference = Input::PointerPosition();
}

void SlideMove::Move(SceneObject object) {
    const bool horizontal = axis == Axis::Horizontal;
    const bool byWidth = normalise == Normalise::AlongAxis ? horizontal : normalise == Normalise::ByWidth;
    // A screen wider than the widest tablet counts as that tablet's width, so that the same swipe across the level
    // moves the object as far there.
    const float width = std::min(Screen::Size().x, Screen::Size().y / WidestFittedRatio);
    const Vec2 lead = TakeLead() * (byWidth ? 750 / width : 1334 / Screen::Size().y);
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
