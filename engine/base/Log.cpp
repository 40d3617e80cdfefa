/*
 * Formats messages and hands them to a listener if one is set, or else prints those at or above
 * the threshold to stderr. Escaped is separate: callers apply it themselves to doubtful text,
 * which it walks one UTF-8 character at a time.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

Level threshold = Level::Warning;
std::function<void(Level, std::string_view)> diverted;

// Built on first use, so a program that prints nothing never creates it.
spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("sideways", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%^%l%$: %v");
        // Lets everything through, so that `threshold` alone decides.
        logger.set_level(spdlog::level::debug);
        return logger;
    }();
    return console;
}

/// The bytes of the well-formed UTF-8 character that `text` starts with, or 0: no overlong forms, no surrogates,
/// nothing past U+10FFFF.
std::size_t CharacterAt(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only start overlong forms, and
    // leads above 0xf4 lie past U+10FFFF.
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                               : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                              : 0;
    // Also catches a character cut off at the end of the text, before the code below reads its
    // missing bytes.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    const unsigned char second = byte(1);
    // Overlong: e0 9f bf would spell U+07FF, which fits in two bytes.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xf0 && second < 0x90)) return 0;
    // ed a0 80 would be the surrogate U+D800, and f4 90 80 80 would be U+110000.
    if ((lead == 0xed && second >= 0xa0) || (lead == 0xf4 && second >= 0x90)) return 0;
    return length;
}

}  // namespace

void SetThreshold(Level level) { threshold = level; }

void Divert(std::function<void(Level, std::string_view)> listener) { diverted = std::move(listener); }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    // In the order of Level, whose value is the index.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    // A listener gets every level, whatever the threshold.
    if (diverted) {
        diverted(level, fmt::vformat(format, args));
    } else if (level >= threshold) {
        Console().log(levels[static_cast<int>(level)], fmt::vformat(format, args));
    }
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharacterAt(text.substr(at));
        const auto lead = static_cast<unsigned char>(text[at]);
        // Control characters, C1 ones (U+0080 to U+009F) too, would be obeyed by a terminal.
        const bool control = length == 1
                                 ? lead < 0x20 || lead == 0x7f
                                 : length == 2 && lead == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        if (length == 0 || control) {
            // A malformed byte is escaped alone and reading resumes at the next, so ff 41 becomes
            // `\xffA`. A control character is escaped whole: U+0085 becomes `\xc2\x85`.
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i)
                out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at + i]));
        } else {
            // Doubled so that a literal `\x41` in the text cannot be mistaken for an escaped byte.
            if (lead == '\\') out += '\\';
            out.append(text.substr(at, length));
        }
        at += std::max<std::size_t>(length, 1);
    }
    return out;
}

}  // namespace Log
