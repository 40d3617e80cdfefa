#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

struct ResourceError;

/// Built-in files that turn out to be missing, empty or unreadable while the game runs. Each message is logged once in
/// a run, as an error; each file is kept once, so that the player is told of it once. Safe on any thread.
namespace BrokenFiles {

void Report(const std::filesystem::path& file, const std::string& message);
/// Under the error's file; under an empty path where no one file is to blame.
void Report(const ResourceError& error);
/// The broken files from the `first`th on; an empty path stands for trouble that names no file.
std::vector<std::filesystem::path> Since(std::size_t first);
/// A new run begins.
void Forget();

}  // namespace BrokenFiles
