#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/DeviceLanguage.h"

/// The characters to show, each with the colour that a tag gave it. The only control character left is '\n'.
struct ColoredText {
    std::u32string codes;
    std::vector<std::optional<Color>> colors;
};

/// If `rich`, colour tags are applied; one that is malformed stays as text.
ColoredText ParseMarkup(std::string_view text, bool rich, DeviceLanguage language);
