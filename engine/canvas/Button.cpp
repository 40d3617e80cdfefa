/*
 * Claims a pointer that nobody owns, squashes the object while the claim holds, and clicks on
 * release only if the pointer is still its own and over the target.
 */
#include "engine/canvas/Button.h"

#include "engine/scene/Templates.h"

REGISTER_COMPONENT(Button);

void Button::Bind(Fields& f) {
    f("interactable", interactable);
    f("pressedScale", pressedScale);
}

void Button::OnPointerDown(Pointer& pointer) {
    if (pointer.owner) return;
    pointer.owner = this;
    OnPointerDrag(pointer);
}

void Button::OnPointerDrag(Pointer& pointer) {
    Object().SetSquash(interactable && pointer.owner == this ? pressedScale : 1);
}

void Button::OnPointerUp(Pointer& pointer) {
    Object().SetSquash(1);
    if (interactable && pointer.owner == this && pointer.overTarget) Clicked();
}
