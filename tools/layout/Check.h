// Finds what a player must press but cannot: things off the screen, under the question's paper, under the game's
// buttons or under the banner, and buttons too small for a finger or lying on one another.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Device.h"

/// The shapes of phone and tablet that the game is laid out for, from 4:5 to 21:9.
extern const std::vector<PixelSize> EveryShape;

/// Each fault found, as a line that names the level or panel, the object and the shape.
class Stage;
/// `prepare` may change the install before the game starts, as a test does.
std::vector<std::string> CheckLevel(const std::string& id, PixelSize screen,
                                    const std::function<void(Stage&)>& prepare = {});
std::vector<std::string> CheckPanels(PixelSize screen);
