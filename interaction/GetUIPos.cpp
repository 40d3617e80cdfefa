/*
 * Converts between screen pixels, world positions and canvas units by scaling the offset from the
 * screen's middle pixel by the ratio of the two sizes.
 */
#include "interaction/GetUIPos.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

Vec2 CanvasSize() {
    const SceneObject canvas = SceneRoot().Find("UICanvas");
    return canvas ? canvas.LocalRect().Size() : Vec2{};
}

// Rounded down: a width of 1335 has its middle at 667.
Vec2 MiddlePixel() { return glm::floor(Screen::Size() / 2.f); }

}  // namespace

Vec2 GetUIPos::ScreenToCanvas(Vec2 screenpos) { return (screenpos - MiddlePixel()) / Screen::Size() * CanvasSize(); }
Vec2 GetUIPos::WorldToCanvas(Vec2 position) { return ScreenToCanvas(Camera::WorldToScreen(position)); }
Vec2 GetUIPos::CanvasToScreen(Vec2 uipos) { return MiddlePixel() + uipos / CanvasSize() * Screen::Size(); }
