/*
 * Shapes the canvas like the screen and scales its height to the camera's: a 750 by 1334 screen
 * gives a width of 750.
 */
#include "engine/canvas/Canvas.h"

#include "engine/Runtime.h"
#include "engine/canvas/Clip.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Clip);

float Canvas::Width() { return Height * Screen::Size().x / Screen::Size().y; }

void Canvas::OnCreate() {
    Object().SetSize({Width(), Height});
    Object().SetScale(Camera::Height / Height);
}
