#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

// The time on the device's wall clock.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

using Value = std::variant<bool, int, float, std::string, DateTime>;

// What an event carries, in the order it was added.
using Properties = std::vector<std::pair<std::string, Value>>;

// The properties as one line of JSON.
std::string ToJson(const Properties& properties);

// "2026-03-01 14:05:00.000"
std::string ToText(DateTime time);

}  // namespace sdk
