#pragma once

#include <string>
#include <string_view>

/// The stored key of something that is kept for each position, such as "Win12".
inline std::string LevelKey(std::string_view prefix, int position) {
    return std::string(prefix).append(std::to_string(position));
}
