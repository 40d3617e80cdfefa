// Finds what a player must press but cannot: things off the screen, under the question's paper, under the game's
// buttons or too near them for a finger, under the banner, and buttons too small for a finger or lying on one another.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"

/// The shapes of phone and tablet that the game is laid out for, from 4:5 to 21:9.
extern const std::vector<PixelSize> EveryShape;

struct LayoutFault {
    std::string object;   ///< The name of what cannot be pressed.
    std::string problem;  ///< Such as "small" or "off the screen", the same wherever the thing has moved.
    std::string text;     ///< The line that names the owner, the object and where it is.
};

class Stage;

struct ShownCheck {
    /// Only what rests on the screen counts, and of what the player drags only its size, as it lies where they put it.
    bool playing = false;
    /// Only this, which is being pressed, moving or not.
    SceneObject only;
};

/// The current level of the game on `stage`, as the screen shows it now; `owner` opens each fault's line.
std::vector<LayoutFault> CheckShown(const Stage& stage, const std::string& owner, const ShownCheck& how);

/// Each fault found, as a line that names the level or panel, the object and the shape.
/// `prepare` may change the install before the game starts, as a test does.
std::vector<std::string> CheckLevel(const std::string& id, PixelSize screen,
                                    const std::function<void(Stage&)>& prepare = {});
/// Every panel alone, and over each panel that the game opens it over.
std::vector<std::string> CheckPanels(PixelSize screen, const std::function<void(Stage&)>& prepare = {});
