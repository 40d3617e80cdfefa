#pragma once

#include <filesystem>

#include "engine/draw/DrawList.h"

/// Saves RGBA pixels whose rows are `pitch` bytes apart as a PNG. Throws std::runtime_error if it cannot be written.
void SavePng(const std::filesystem::path& file, PixelSize size, const void* pixels, int pitch);

/// Draws `picture` with no window and saves it as a PNG. Throws std::runtime_error if it cannot be written.
void SaveSnapshot(const DrawList& picture, const std::filesystem::path& file);
