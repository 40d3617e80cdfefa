#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// The number that `text` spells from its first character to its last.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The pieces between separators, trimmed; empty ones are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
