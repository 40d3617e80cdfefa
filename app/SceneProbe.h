#pragma once

#include <optional>
#include <string_view>

#include "app/Viewport.h"

/// The screen pixel of the level's button of that name, unless it is hidden or a panel covers it.
std::optional<Vec2> FindLevelButton(std::string_view name);

/// Logs where everything stands, for tests/window/lib.sh.
void LogScene(const Viewport& viewport, long frame);
