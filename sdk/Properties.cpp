/*
 * Turns event properties into JSON text and times into readable text. ToJson visits each value and
 * lets overloading pick the form: times go through ToText and are then quoted like any string,
 * while numbers and booleans stay bare.
 */
#include "sdk/Properties.h"

#include <fmt/format.h>

namespace sdk {
namespace {

std::string Json(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += {'\\', c};
        } else if (static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Json(DateTime time) { return Json(ToText(time)); }

std::string Json(auto number) { return fmt::format("{}", number); }

}  // namespace

std::string ToJson(const Properties& properties) {
    std::string json = "{";
    for (const auto& [key, value] : properties) {
        // Only the opening brace makes the size 1, so the first pair gets no comma.
        if (json.size() > 1) json += ',';
        json += Json(key) + ':' + std::visit([](const auto& held) { return Json(held); }, value);
    }
    return json + '}';
}

std::string ToText(DateTime time) {
    // Floor rounds towards the past, so the clock part is never negative: one millisecond before
    // 1970 gives 23:59:59.999 on 1969-12-31.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

}  // namespace sdk
