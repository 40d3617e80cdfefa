/*
 * Writes small play scripts to a temporary folder, runs them through Player and compares the
 * failure text, or "passed" when there is none. The tables pair a script with a fragment of its
 * message, where the number between colons is the script line that must be blamed. The last tests
 * run the game on damaged data, which DamagedData builds from links to the real files, to see how
 * logged errors fail a script.
 */
#include "tools/play/Player.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/storage/Resources.h"
#include "tests/support/TempFolder.h"

namespace {

/// What went wrong, or "passed".
std::string Play(std::string_view script, const PlayOptions& options = {}, bool shots = true) {
    const TempFolder folder;
    // The unnamed stream closes at the end of this statement, so the script is on disk before
    // Player opens it.
    std::ofstream(folder.path / "try.play") << script;
    Album album;
    if (shots) album.folder = folder.path;
    return Player(options, album).Play(folder.path / "try.play").value_or("passed");
}

}  // namespace

TEST(PlayerTest, WhatAPersonCanDoPasses) {
    // The two crosses survive the relaunch. Window+-1,0 is a place at an offset of -1,0 from
    // Window: the plus starts the offset.
    EXPECT_EQ(Play(R"(repeat 2  # twice
                        tap Girl
                      end
                      relaunch
                      expect crosses 2
                      drag Window Window+-1,0
                      until shown WinPanel
                      wait 0.5
                      tap WinPanel/NextLevel
                      expect position 2)"),
              "passed");
}

TEST(PlayerTest, WhatAPersonCannotDoOrTheToolCannotReadFailsAtItsLine) {
    const std::pair<const char*, const char*> failures[] = {
        {"tap Awake", ":1: expected an active \"Awake\""},
        {"tap Girl+9,0", ":1: expected Girl+9,0 on the screen"},
        {"drag Girl @0,-6", ":1: expected @0,-6 on the screen"},
        {"drag Window Window+-1,0\nuntil shown WinPanel\ntap Girl", ":3: expected to press Girl, found it under"},
        {"down 0 Girl\ndown 0 Window", ":2: expected finger 0 up"},
        {"type Girl hello", ":1: expected an input field"},
        {"ad finish", ":1: expected an ad"},
        {"until won 1", ":1: expected won"},
        {"expect not shown Girl", ":1: expected not shown Girl"},
        {"wait 1\n\nwin", ":3: expected a command"},
        {"wait 1\nlevel Level1", ":2: expected a command"},
        {"wait 1 2", ":1: expected the end of the line"},
        {"expect not victory", ":1: expected a condition"},
        {"repeat 2\nwait 1", ":1: expected \"end\""},
        {"level Nowhere", ":1: expected a level"},
        {"level Level1", "expected an action"},
        {"wait nan", ":1: expected a number, found \"nan\""},
        {"wait inf", ":1: expected a number"},
        {"wait -5", ":1: expected seconds from 0 to 600, found -5"},
        {"wait 1e30", ":1: expected seconds from 0 to 600"},
        {"hold Girl -1", ":1: expected seconds"},
        {"drag Window Window+-1,0 1e30", ":1: expected seconds"},
        {"tilt nan", ":1: expected a number"},
        {"tap Girl+nan,0", ":1: expected a number"},
        {"screen 99999999x2\ntap Girl", ":1: expected an upright screen with sides from 200 to 4096 pixels"},
        {"screen 1334x750\ntap Girl", ":1: expected an upright screen"},
        {"screen 750.5x1334\ntap Girl", ":1: expected an upright screen"},
    };
    for (const auto& [script, message] : failures) EXPECT_THAT(Play(script), testing::HasSubstr(message)) << script;
}

TEST(PlayerTest, WhatWouldRunForEverOrOverflowIsRefusedAtItsLine) {
    std::string nested;
    for (int depth = 0; depth < 20'000; ++depth) nested += "repeat 1\n";
    // 2147483647 is the largest 32-bit int, so its range must be checked before arithmetic such as
    // turning hours into minutes.
    const std::pair<std::string, const char*> failures[] = {
        {"repeat 2147483647\nwait 0\nend", ":1: expected from 0 to 1000 repeats, found 2147483647"},
        {"repeat -1\nend", ":1: expected from 0 to 1000 repeats"},
        {"tap Girl 2147483647 0", ":1: expected from 1 to 100 taps, found 2147483647"},
        {"clock 2147483647:0\ntap Girl", ":1: expected a time of day from 0:00 to 23:59"},
        {"clock 12:60\ntap Girl", ":1: expected a time of day"},
        {"clock 7.5:00\ntap Girl", ":1: expected a time of day"},
        {nested, ":21: expected at most 20 blocks one inside another"},
    };
    for (const auto& [script, message] : failures) {
        // The nested script has 180,000 characters, so only the start is printed.
        EXPECT_THAT(Play(script), testing::HasSubstr(message)) << script.substr(0, 40);
    }
    // Each loop is allowed, but not all of them together.
    EXPECT_THAT(Play("repeat 1000\nrepeat 1000\nexpect not won\nend\nend", {.mostCommands = 1000}),
                testing::HasSubstr(":3: expected the script to end within 1000 commands"));
    EXPECT_THAT(Play("repeat 1000\nwait 1\nend", {.longestScript = 5}),
                testing::HasSubstr(":2: expected the script to end within 5 s of the game's time"));
    EXPECT_EQ(Play("clock 23:59\ntap Girl"), "passed");
}

TEST(PlayerTest, ALevelsSolutionThatSolvesIsRefused) {
    const TempFolder folder;
    // The command solve plays the level's solution, here this same file, so a solution that holds
    // it would call itself without end. The message names Level1.play, not the script that was
    // run.
    std::ofstream(folder.path / "Level1.play") << "solution\nsolve\nuntil won\n";
    std::ofstream(folder.path / "try.play") << "solve\n";
    Album album;
    EXPECT_THAT(Player({}, album).Play(folder.path / "try.play").value_or("passed"),
                testing::HasSubstr("Level1.play:2: expected a level's solution to play the level, found \"solve\""));
}

TEST(PlayerTest, AFailuresPictureGoesIntoAFolderOfItsOwn) {
    const std::string failure = Play("tap Awake", {}, false);
    const std::smatch found = [&] {
        std::smatch match;
        // The matches point into failure, which outlives them, so they may leave the lambda.
        std::regex_search(failure, match, std::regex(R"(\(see (.+)\)$)"));
        return match;
    }();
    ASSERT_EQ(found.size(), 2u) << failure;
    const std::filesystem::path picture = found[1].str();
    const std::filesystem::path folder = picture.parent_path();
    EXPECT_TRUE(exists(picture));
    EXPECT_NE(folder, std::filesystem::temp_directory_path());
    // The mask drops special bits such as the sticky bit. What remains must be the owner's rights
    // alone.
    EXPECT_EQ(status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
    // The folder outlives the play, so the test removes it itself.
    remove_all(folder);
}

TEST(PlayerTest, TheLayoutIsLookedAtAtEachPictureAndAtWhatIsPressedAndEachFaultNamedOnce) {
    std::vector<std::string> looks;
    PlayOptions options;
    options.checkLayout = [&](const Stage&, const std::string& owner, SceneObject pressed) {
        looks.push_back(pressed ? pressed.Name() : "all");
        return std::vector<LayoutFault>{{"Girl", "small", owner + ": Girl is small"}};
    };
    const std::string failure = Play("shot one\ntap Girl\nshot two", options);
    EXPECT_THAT(failure, testing::EndsWith("try.play:1: Level1 on 750x1334: Girl is small"));
    EXPECT_THAT(failure, testing::Not(testing::HasSubstr("\n")));
    EXPECT_THAT(looks, testing::ElementsAre("all", "Girl", "all"));
    // Once the level is won, nothing in it waits to be pressed.
    looks.clear();
    Play("drag Window Window+-1,0\nuntil won\nshot won", options);
    EXPECT_THAT(looks, testing::ElementsAre("Window"));
}

/// Makes `folder` the game's data, but for the files given, which hold what is given instead.
void DamagedData(const std::filesystem::path& folder, const std::map<std::string, std::string>& damaged) {
    namespace fs = std::filesystem;
    const fs::path original = Resources::DefaultFolder();
    const auto mirror = [](const fs::path& from, const fs::path& to) {
        for (const auto& entry : fs::directory_iterator(from)) {
            // canonical makes the target absolute, so the link works from wherever it stands.
            create_symlink(canonical(entry.path()), to / entry.path().filename());
        }
    };
    mirror(original, folder);
    for (const auto& [path, content] : damaged) {
        fs::path at = folder;
        for (const fs::path& part : fs::path(path)) {
            at /= part;
            // A linked directory on the way is replaced by a real one filled with links. For
            // sound/right.wav that is sound, while right.wav links to a file and is passed over. A
            // directory already made real is kept, along with the files replaced in it.
            if (!is_symlink(at) || !is_directory(at)) continue;
            const fs::path target = read_symlink(at);
            remove(at);
            create_directory(at);
            mirror(target, at);
        }
        // Removes the link itself. Without this the stream would follow it and overwrite the
        // game's real file.
        remove(at);
        std::ofstream(at, std::ios::binary) << content;
    }
}

TEST(PlayerTest, AnErrorThatTheScriptDoesNotExpectFailsItAtItsLine) {
    const TempFolder data;
    DamagedData(data.path, {{"sound/right.wav", "RIFF"}});
    // An "expect logged" before the error allows it, and one after it checks that it came. In the
    // last case only wrong.wav is allowed, so the error about right.wav still fails the wait.
    const std::pair<const char*, const char*> outcomes[] = {
        {"wait 1", ":1: expected no error, the game logged: "},
        {"expect logged right.wav\nwait 1\nexpect logged \"not the\"", "passed"},
        {"expect logged right.wav\nwait 1\nexpect logged wrong.wav", ":3: expected logged wrong.wav"},
        {"expect logged wrong.wav\nwait 1", ":2: expected no error, the game logged: "},
    };
    for (const auto& [script, outcome] : outcomes) {
        EXPECT_THAT(Play(script, {.resources = data.path}), testing::HasSubstr(outcome)) << script;
    }
    // With undamaged data the announced error never comes, which fails the script as well.
    EXPECT_THAT(Play("expect logged right.wav\nwait 1"),
                testing::HasSubstr(":2: expected the game to log an error with \"right.wav\""));
}

TEST(PlayerTest, APictureOnTheScreenThatCannotBeReadFailsTheScript) {
    std::ostringstream picture;
    picture << std::ifstream(Resources::DefaultFolder() / "art/rooms/bed.png", std::ios::binary).rdbuf();
    // Of the same size, so that only reading it can tell.
    std::string damaged = picture.str();
    // Overwrites the eight-byte signature that every PNG file starts with.
    damaged.replace(0, 8, "notapng!");
    const TempFolder data;
    DamagedData(data.path, {{"art/rooms/bed.png", damaged}});
    EXPECT_THAT(Play("wait 0.1", {.resources = data.path}),
                testing::HasSubstr(":1: expected no error, the game logged: Cannot decode"));
}
