#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The player's files are theirs alone: folders that are made here are 0700, files 0600. Nothing in the folder is
/// reached through a link, and nothing outside it has its mode changed.
namespace PrivateFiles {

/// Makes the folder and those above it that are missing. False if it is not there afterwards.
bool MakeFolders(const std::filesystem::path& folder);
/// Makes an empty file unless something stands there already. One that others may read, as earlier versions of the
/// game left them, becomes the player's alone; one of theirs that they cannot read themselves is mended too.
void MakeFile(const std::filesystem::path& file);
/// What stands there is not a regular file: a fifo would stop the game on its first read, a folder cannot be
/// written, and a link would lead outside the folder.
bool IsOdd(const std::filesystem::path& file);
/// Renames what stands at `file` to the first free "file.damaged", "file.damaged.2", ...; the name it took, or none.
std::optional<std::string> SetAside(const std::filesystem::path& file);

}  // namespace PrivateFiles
