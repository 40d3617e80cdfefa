#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

/// Messages below this level are not printed.
void SetThreshold(Level level);
/// Hands every message to `listener` instead of printing it; an empty one restores printing.
void Divert(std::function<void(Level, std::string_view)> listener);
void Write(Level level, fmt::string_view format, fmt::format_args args);
/// Text from a file that may be damaged, fit to print: each byte of a control character or of anything that is not
/// UTF-8 becomes \xNN, and a backslash becomes two.
std::string Escaped(std::string_view text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
