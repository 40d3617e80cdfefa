#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Built-in files that turn out to be missing, empty or unreadable while the game runs. Each message names the file;
/// it is logged once in a run, as an error, and kept so that the player can be told. Safe on any thread.
namespace BrokenFiles {

void Report(const std::string& message);
/// The messages from the `first`th on.
std::vector<std::string> Since(std::size_t first);
/// A new run begins.
void Forget();

}  // namespace BrokenFiles
