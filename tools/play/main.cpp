/*
 * Reads the command line and plays each script given, once or once from every level, then prints
 * how many runs passed. A failed run is printed and counted, and the next one still starts. All
 * runs add to one album, which can end as a single sheet. The exit code is 0 if all passed, 1 if a
 * run failed, and 2 if an exception ended the program.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/layout/Check.h"
#include "tools/play/Player.h"

int main(int argc, char** argv) try {
    PlayOptions options;
    Album album;
    std::string screen = "750x1334";
    std::string language = "English";
    std::string shots;
    std::string sheet;
    int columns = 6;
    bool everyLevel = false;
    bool checkLayout = false;
    std::vector<std::string> files;

    CLI::App app("Plays the game from scripts, on a simulated clock and with no window.");
    app.add_option("--screen", screen, "Screen pixels, as WxH");
    // At 0 the device would never see a finger move while it is down; above the frame rate it sees
    // each move on the next frame.
    app.add_option("--fps", options.displayRate, "How often the display reads the fingers")->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.seed, "The random seed");
    app.add_option("--language", language, "The device's language");
    app.add_flag("--solution", options.solutionOnly, "Play only each script's solution");
    app.add_flag("--every-level", everyLevel, "Play each script once from every level");
    app.add_flag("--log", options.printLog, "Print the game's log");
    app.add_flag("--check-layout", checkLayout,
                 "At each picture and press, find what the player cannot press, as build/layout does");
    auto* shotsOption = app.add_option("--shots", shots, "The folder for pictures");
    app.add_option("--only", album.only, "Take only the pictures whose name holds this");
    app.add_option("--sheet", sheet, "Also put all pictures side by side into this PNG")->needs(shotsOption);
    app.add_option("--columns", columns, "Pictures in a row of the sheet")->check(CLI::Range(1, 50));
    app.add_option("files", files, "Play scripts");
    // Returns from main here on a bad option or a call for help, with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    if (files.empty()) {
        throw Failure(everyLevel ? "--every-level plays the scripts given from every level; give one, such as "
                                   "tests/play/faults/monkey.play"
                                 : "give a play script, such as tests/play/Level1.play (see docs/play-scripts.md)");
    }

    if (!LanguageNamed(language)) throw Failure("--language: there is no " + language);
    options.language = *LanguageNamed(language);
    // Throws on a bad size, so the program ends before any script has run.
    options.screen = ParseScreen(screen);
    album.folder = shots;
    if (checkLayout) {
        options.checkLayout = [](const Stage& stage, const std::string& owner, SceneObject pressed) {
            return CheckShown(stage, owner, {.playing = true, .only = pressed});
        };
    }

    std::size_t failed = 0;
    // The one empty name makes the inner loop run once per file, with no starting level imposed.
    const std::vector<std::string> levels = everyLevel ? LevelIds() : std::vector<std::string>{""};
    for (const std::string& file : files) {
        for (const std::string& level : levels) {
            // Each run gets a new Player and so a fresh Stage, whose folder is removed at the end
            // of this statement; runs share only the options and the album.
            const auto failure = Player(options, album).Play(file, level);
            if (failure) fmt::print("{}\n", *failure);
            failed += failure ? 1 : 0;
        }
    }
    if (!sheet.empty()) album.SaveContactSheet(sheet, columns);
    // Runs are files times levels: 3 files from 2 levels with 1 failure print 5 passed, 1 failed.
    fmt::print("{} passed, {} failed\n", files.size() * levels.size() - failed, failed);
    return failed > 0 ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
