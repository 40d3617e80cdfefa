/*
 * Turns the command line into `Options`, or into an exit code once help or a complaint is printed.
 * The usual data folder is worked out first, as the default that --data-dir may overwrite. Parsing
 * then fills the options in place, with the screen and language readers throwing CLI11's own
 * errors on bad text. Last, the data folder is settled, since only after parsing is it known
 * whether one was named.
 */
#include "app/Options.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "core/LevelManager.h"
#include "engine/base/Parse.h"

namespace {

constexpr const char* DataName = "think-sideways";

PixelSize ParseScreen(const std::string& text) {
    const auto sides = Split(text, "x");
    // Without exactly two parts, or where a part is no number, a side becomes 0, which leaves
    // malformed text to the same check and complaint as a size out of range.
    const auto side = [&](int index) { return sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0; };
    const PixelSize size{side(0), side(1)};
    if (!FitsScreen(size)) {
        throw CLI::ValidationError("--screen", fmt::format("\"{}\" is not a portrait size such as 750x1334, with sides "
                                                           "from {} to {}",
                                                           text, SmallestScreenSide, LargestScreenSide));
    }
    return size;
}

DeviceLanguage ParseLanguage(const std::string& name) {
    if (const auto language = LanguageNamed(name)) return *language;
    std::string known;
    // Counts from 0 up to `Other`, which is left out itself: a language must stand before it in
    // the enum to be listed.
    for (int i = 0; i < static_cast<int>(DeviceLanguage::Other); ++i) {
        // Each name brings its own leading space, which is why the message below has none after
        // "one of".
        known += fmt::format(" {}", LanguageName(static_cast<DeviceLanguage>(i)));
    }
    throw CLI::ValidationError("--language", fmt::format("\"{}\" is not one of{}", name, known));
}

/// Where progress is kept unless --data-dir says otherwise; empty if no home folder can be found.
std::filesystem::path UserDataFolder() {
    // Only a whole path counts: a relative one would send progress wherever the game happens to be started.
    const auto whole = [](const char* path) { return path && *path == '/'; };
    // With /srv/data here the result is /srv/data/think-sideways. Unset or relative, it gives way
    // to HOME, and that in turn to the account's entry in the user database.
    if (const char* data = std::getenv("XDG_DATA_HOME"); whole(data)) return std::filesystem::path(data) / DataName;
    const char* home = std::getenv("HOME");
    if (!whole(home)) {
        // The record lies in storage that a later getpwuid may overwrite; the path built below
        // copies the name at once.
        const passwd* account = getpwuid(getuid());
        home = account ? account->pw_dir : nullptr;
    }
    return whole(home) ? std::filesystem::path(home) / ".local/share" / DataName : std::filesystem::path();
}

// For CLI11 an empty result accepts the value, and other text is the complaint to print.
std::string RefuseEmptyFolder(const std::string& folder) {
    return folder.empty() ? "an empty name is no folder; leave the option out to keep progress in the usual place" : "";
}

}  // namespace

std::variant<Options, int> ReadOptions(int argc, char** argv) {
    Options options;
    // A reference into `options`, so what the parser writes through it is part of what is
    // returned.
    EngineOptions& engine = options.game.engine;
    engine.dataFolder = UserDataFolder();
    // Taken as text before parsing, for the help, as --data-dir writes over the same field.
    const std::string usualFolder =
        engine.dataFolder.empty() ? "none: set HOME or XDG_DATA_HOME" : engine.dataFolder.string();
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
    auto* dataDir = app.add_option("--data-dir", engine.dataFolder,
                                   fmt::format("Where progress is kept (default: {})", usualFolder))
                        ->check(RefuseEmptyFolder)
                        ->option_text("FOLDER");
    // This pointer and `debug` are kept for `needs` below: --picture is refused unless both are
    // given, --position unless `debug` is.
    auto* frames = app.add_option("--frames", options.frames, "Quit after N frames")->check(positive)->option_text("N");
    auto* debug = app.add_flag("--debug", engine.debug, "Print the whole log and allow the debug keys");
    app.add_option("--picture", options.lastPicture, "With --debug and --frames, save the last frame as a PNG")
        ->needs(debug, frames)
        ->option_text("FILE");
    // A place past the order's end would be folded back into it, and start some other level than the one asked for.
    app.add_option("--position", options.game.position,
                   fmt::format("With --debug, start at this place in the play order, 1 to {}",
                               LevelManager::LastSpecialPosition))
        ->check(CLI::Range(1, LevelManager::LastSpecialPosition))
        ->needs(debug)
        ->option_text("N");
    // On help or an error, this macro prints it and returns the exit code from `ReadOptions`
    // itself, the `int` of the variant. The errors thrown by `ParseScreen` and `ParseLanguage` end
    // here too, since their callbacks run during the parse.
    CLI11_PARSE(app, argc, argv);
    options.namedDataFolder = dataDir->count() != 0;
    if (options.namedDataFolder) engine.dataFolder = ResolveDataFolder(engine.dataFolder);
    // Checked after parsing, so that a missing home folder stops neither --help nor a start with a
    // named folder.
    if (engine.dataFolder.empty() && dataDir->count() == 0) {
        return app.exit(CLI::ValidationError(
            "--data-dir",
            "there is no home folder to keep progress in: set HOME or XDG_DATA_HOME, or name a folder "
            "with --data-dir"));
    }
    return options;
}
