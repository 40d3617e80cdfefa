#pragma once

#include <fmt/core.h>

#include <string>

namespace GetNumber {

/// 999, 1.5K, 150K, 2.5M: cut short, never rounded up.
inline std::string GetStrNum(int Num) {
    if (Num < 1000) return std::to_string(Num);
    const int unit = Num < 1'000'000 ? 1000 : 1'000'000;
    const char letter = unit == 1000 ? 'K' : 'M';
    if (Num / unit >= 100) return fmt::format("{}{}", Num / unit, letter);
    return fmt::format("{}.{}{}", Num / unit, Num / (unit / 10) % 10, letter);
}

}  // namespace GetNumber
