#pragma once

#include <filesystem>

namespace bake {

// Writes <folder>/<sheet>/<id>.png for each sprite and then the index <folder>/<sheet>.xml.
// The depfile, if one is named, tells the build which sheets the index was made from.
void BakeArt(const std::filesystem::path& sheet, const std::filesystem::path& folder,
             const std::filesystem::path& depfile = {});

}  // namespace bake
