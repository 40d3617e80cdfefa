#pragma once

#include "engine/base/Math.h"

/// Where the phone's screen stands in a window: centred, turned, and as large as fits.
class Viewport {
public:
    /// `degrees` is anticlockwise.
    Viewport(PixelSize screen, Vec2 window, float degrees);

    /// The screen's place before it is turned about its centre.
    Rect Target() const { return Rect::Around(window / 2.f, screen * scale); }
    /// The screen pixel under a point given from the window's top left. It may lie off the screen.
    Vec2 ToScreen(Vec2 point) const;
    Vec2 ToWindow(Vec2 pixel) const;

private:
    Vec2 screen;
    Vec2 window;
    Affine turn;
    float scale;
};
