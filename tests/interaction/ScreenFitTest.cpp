#include "interaction/ScreenFit.h"

#include <gmock/gmock.h>

#include "engine/storage/Resources.h"
#include "tools/layout/Check.h"
#include "tools/play/Player.h"

using testing::IsEmpty;

namespace {

std::filesystem::path LevelScripts() { return canonical(Resources::DefaultFolder() / "Level") / "../../tests/play"; }

}  // namespace

// Phones taller than 7:3 and the fold phones' outer screens: what reaches the sides on 7:3 shrinks with the width.
TEST(ScreenFitTest, KeepsTheLevelsAndTheBarClearOfTheSidesOnPhonesTallerThanTheRows) {
    const struct {
        PixelSize screen;
        std::vector<std::string> levels;
    } cases[] = {
        {{1080, 2640}, {"Level5", "Level19", "Level20", "Level48", "Level77", "Level91"}},
        {{968, 2376}, {"Level32", "Level50"}},
        {{904, 2316},
         {"Level3", "Level4", "Level04", "Level27", "Level35", "Level104", "Level9", "Level59", "Level059"}},
    };
    for (const auto& [screen, levels] : cases) {
        for (const std::string& id : levels) EXPECT_THAT(CheckLevel(id, screen), IsEmpty()) << id;
    }
    EXPECT_THAT(CheckPanels({1080, 2640}), IsEmpty());
}

// Swipes and shakes that are counted in pixels or by the width, on shapes past those the levels were made for.
TEST(ScreenFitTest, LevelScriptsWinOnShapesBeyondThoseTheLevelsWereMadeFor) {
    const struct {
        const char* script;
        PixelSize screen;
    } cases[] = {
        {"Level74", {1080, 2640}},  // the plant is drawn off the router to the left
        {"Level5", {640, 1136}},    // the shake
        {"Level23", {480, 854}},    // the swipe up
        {"Level14", {1856, 2160}},  // the sky pushed on by two swipes
        {"Level69", {904, 2316}},   // the remote taken from the side
        {"Level70", {904, 2316}},   // the balloon at the side
        {"Level79", {904, 2316}},   // the door's keypad
        {"Level75", {904, 2316}},   // the cactus at the side
    };
    for (const auto& [script, screen] : cases) {
        Album album;
        PlayOptions options;
        options.screen = screen;
        options.checkLayout = [](const Stage& stage, const std::string& owner, SceneObject pressed) {
            return CheckShown(stage, owner, {.playing = true, .only = pressed});
        };
        EXPECT_EQ(Player(options, album).Play(LevelScripts() / (std::string(script) + ".play")).value_or("passed"),
                  "passed");
    }
}
