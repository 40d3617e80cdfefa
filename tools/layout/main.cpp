// Checks that every level and every panel can be played on every shape of screen, with no script: whatever the
// player must press lies on the screen, clear of the question's paper, the game's buttons and the banner.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/layout/Check.h"
#include "tools/play/Script.h"
#include "tools/play/Stage.h"

int main(int argc, char** argv) try {
    std::vector<std::string> shapes;
    std::vector<std::string> levels;
    bool panelsOnly = false;
    bool levelsOnly = false;

    CLI::App app("Finds what a player must press but cannot reach, in every level and panel on every shape.");
    app.add_option("--screen", shapes, "Screen pixels, as WxH (default: all the shapes the game is made for)");
    app.add_option("--level", levels, "A template's id or class (default: every template)");
    app.add_flag("--panels", panelsOnly, "Check only the panels");
    app.add_flag("--levels", levelsOnly, "Check only the levels");
    CLI11_PARSE(app, argc, argv);

    std::vector<PixelSize> screens;
    for (const std::string& shape : shapes) screens.push_back(ParseScreen(shape));
    if (screens.empty()) screens = EveryShape;
    std::vector<std::string> ids;
    for (const std::string& level : levels) {
        const auto id = LevelId(level);
        if (!id) throw Failure("--level: there is no " + level);
        ids.push_back(*id);
    }
    if (ids.empty()) ids = LevelIds();

    int passed = 0;
    int failed = 0;
    const auto report = [&](const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) fmt::print("{}\n", fault);
        ++(faults.empty() ? passed : failed);
    };
    for (const PixelSize screen : screens) {
        if (!levelsOnly) report(CheckPanels(screen));
        if (panelsOnly) continue;
        for (const std::string& id : ids) report(CheckLevel(id, screen));
    }
    fmt::print("{} passed, {} failed\n", passed, failed);
    return failed > 0 ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
