#pragma once

#include <filesystem>

/// The player's files are theirs alone: folders that are made here are 0700, files 0600.
namespace PrivateFiles {

/// Makes the folder and those above it that are missing. False if it is not there afterwards.
bool MakeFolders(const std::filesystem::path& folder);
/// Makes an empty file unless something stands there already. One that others may read, as earlier versions of the
/// game left them, becomes the player's alone.
void MakeFile(const std::filesystem::path& file);
/// What stands there is not a regular file: a fifo would stop the game on its first read.
bool IsOdd(const std::filesystem::path& file);

}  // namespace PrivateFiles
