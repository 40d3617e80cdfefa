// Finds what a player must press but cannot: things off the screen, under the question's paper, under the game's
// buttons or under the banner, and buttons too small for a finger or lying on one another.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Device.h"

/// The shapes of phone and tablet that the game is laid out for, from 4:5 to 21:9.
extern const std::vector<PixelSize> EveryShape;

/// Each fault found, as a line that names the level or panel, the object and the shape.
std::vector<std::string> CheckLevel(const std::string& id, PixelSize screen);
std::vector<std::string> CheckPanels(PixelSize screen);
