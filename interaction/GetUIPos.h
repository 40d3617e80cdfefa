#pragma once

#include "engine/base/Math.h"

/// Canvas positions count from the canvas's centre.
namespace GetUIPos {

Vec2 ScreenToCanvas(Vec2 screenpos);
Vec2 WorldToCanvas(Vec2 position);
Vec2 CanvasToScreen(Vec2 uipos);

}  // namespace GetUIPos
