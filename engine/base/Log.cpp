#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

Level threshold = Level::Warning;
std::function<void(Level, std::string_view)> diverted;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("sideways", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%^%l%$: %v");
        logger.set_level(spdlog::level::debug);
        return logger;
    }();
    return console;
}

}  // namespace

void SetThreshold(Level level) { threshold = level; }

void Divert(std::function<void(Level, std::string_view)> listener) { diverted = std::move(listener); }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    if (diverted) {
        diverted(level, fmt::vformat(format, args));
    } else if (level >= threshold) {
        Console().log(levels[static_cast<int>(level)], fmt::vformat(format, args));
    }
}

}  // namespace Log
