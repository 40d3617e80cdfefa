#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Writes a contact sheet of the named sprites (all of them if none is named), with their sizes and pivots.
void WritePreview(const std::filesystem::path& sheet, const std::filesystem::path& png, std::vector<std::string> ids);

}  // namespace bake
