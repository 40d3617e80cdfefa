#pragma once

#include "engine/draw/DrawList.h"

/// Adds the mark of a finger resting at the screen pixel `position`.
void DrawRestingFinger(DrawList& picture, Vec2 position);
/// The list of the desktop's controls, to be drawn over a screen of that size.
std::vector<Batch> HelpCard(PixelSize screen);
