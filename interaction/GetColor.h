#pragma once

#include <string>

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"

namespace GetColor {

/// Six hexadecimal digits, such as "F4FF40". No text at all is black.
inline Color StringToColor(const std::string& color) {
    if (color.empty()) return Rgb(0);
    const auto parsed = ParseColor("#" + color);
    if (!parsed) throw ScriptError("\"" + color + "\" is not a colour");
    return *parsed;
}

}  // namespace GetColor
