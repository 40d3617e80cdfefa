#pragma once

#include <filesystem>

#include "engine/draw/DrawList.h"

/// Draws `picture` with no window and saves it as a PNG. Throws std::runtime_error if it cannot be written.
void SaveSnapshot(const DrawList& picture, const std::filesystem::path& file);
