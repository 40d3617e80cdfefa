#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/Parse.h"

namespace {

constexpr int SmallestSide = 200;
constexpr int LargestSide = 4096;

PixelSize ParseScreen(const std::string& text) {
    const auto sides = Split(text, "x");
    const auto side = [&](int index) { return sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0; };
    const PixelSize size{side(0), side(1)};
    if (size.x < SmallestSide || size.y > LargestSide || size.x > size.y) {
        throw CLI::ValidationError("--screen", fmt::format("\"{}\" is not a portrait size such as 750x1334, with sides "
                                                           "from {} to {}",
                                                           text, SmallestSide, LargestSide));
    }
    return size;
}

DeviceLanguage ParseLanguage(const std::string& name) {
    if (const auto language = LanguageNamed(name)) return *language;
    std::string known;
    for (int i = 0; i < static_cast<int>(DeviceLanguage::Other); ++i) {
        known += fmt::format(" {}", LanguageName(static_cast<DeviceLanguage>(i)));
    }
    throw CLI::ValidationError("--language", fmt::format("\"{}\" is not one of{}", name, known));
}

std::filesystem::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

std::variant<Options, int> ReadOptions(int argc, char** argv) {
    Options options;
    EngineOptions& engine = options.game.engine;
    engine.dataFolder = UserDataFolder() / "think-sideways";
    const CLI::Range positive(1, 1'000'000'000, "");

    CLI::App app("Think Sideways: riddles whose obvious answer is wrong. In the game, F1 lists the controls.");
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { options.screen = ParseScreen(text); },
           "The phone's screen in pixels (default: 750x1334)")
        ->option_text("WxH");
    app.add_option_function<std::string>(
           "--language", [&](const std::string& name) { options.language = ParseLanguage(name); },
           "Such as English or Japanese (default: the system's)")
        ->option_text("NAME");
    app.add_option("--data-dir", engine.dataFolder,
                   fmt::format("Where progress is kept (default: {})", engine.dataFolder.string()))
        ->option_text("FOLDER");
    app.add_option("--frames", options.frames, "Quit after N frames")->check(positive)->option_text("N");
    auto* debug = app.add_flag("--debug", engine.debug, "Print the whole log and allow the debug keys");
    app.add_option("--position", options.game.position, "With --debug, start at this place in the play order")
        ->check(positive)
        ->needs(debug)
        ->option_text("N");
    CLI11_PARSE(app, argc, argv);
    return options;
}
