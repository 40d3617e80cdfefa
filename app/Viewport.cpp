/*
 * Converts between window points, y down from the top left, and screen pixels, y up, by way of
 * offsets from the two centres.
 */
#include "app/Viewport.h"

Viewport::Viewport(PixelSize screen, Vec2 window, float degrees)
    : screen(screen), window(window), turn(Affine::Rigid({}, degrees)) {
    // The turned outline has to fit: at 90 degrees a 750x1334 screen needs room for 1334x750.
    const Vec2 room = window / turn.Bounds({{}, screen}).Size();
    scale = std::min(room.x, room.y);
}

Vec2 Viewport::ToScreen(Vec2 point) const {
    const Vec2 fromCentre = (point - window / 2.f) * Vec2{1, -1};
    return turn.Inverse().Vector(fromCentre) / scale + screen / 2.f;
}

Vec2 Viewport::ToWindow(Vec2 pixel) const {
    return turn.Vector(pixel - screen / 2.f) * scale * Vec2{1, -1} + window / 2.f;
}
