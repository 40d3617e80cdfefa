#include "core/QuestionManager.h"
#include "engine/canvas/Text.h"
#include "engine/draw/Placement.h"
#include "tests/support/GameTest.h"
#include "tools/layout/Check.h"
#include "ui/LoadingPanel.h"
#include "ui/PassHintPanel.h"
#include "ui/SelectLevelPanel.h"
#include "ui/SettingPanel.h"
#include "ui/SpecialLevel.h"
#include "ui/TrickInterfacePanel.h"
#include "ui/UIManager.h"
#include "ui/WinPanel.h"

namespace {

/// Where a shown object is drawn, or that part of it, as fractions of the screen's width and height.
Rect OnScreen(SceneObject object, std::optional<Rect> part = {}) {
    for (const Placement& at : PlaceObjects(SceneRoot())) {
        if (SceneObject(at.node) != object) continue;
        const Rect pixels = at.toScreen.Bounds(part.value_or(object.LocalRect()));
        const Vec2 screen = Screen::Size();
        return {pixels.min / screen, pixels.max / screen};
    }
    ADD_FAILURE() << object.Name() << " is not drawn";
    return {};
}

/// The fourteen shapes and three more that come close to them.
std::vector<PixelSize> ShapesAndNeighbours() {
    std::vector<PixelSize> shapes = EveryShape;
    shapes.insert(shapes.end(), {{720, 1280}, {1668, 2388}, {1200, 1920}});
    return shapes;
}

/// A width on the screen, as a fraction of its width, in world units.
float WorldWidth(const Rect& onScreen, PixelSize screen) {
    return onScreen.Size().x * Camera::Height * static_cast<float>(screen.x) / static_cast<float>(screen.y);
}

/// Clear, as a fraction of the screen's height: about two pixels on the common phone.
constexpr float Clear = 0.0015f;

class PanelShapesTest : public GameTest {
protected:
    /// A fresh install on that screen, at that highest level (by default with the trick mode open), showing the panel.
    template <typename Panel>
    void Open(PixelSize screen, int highest = 20) {
        stage.device.screen = screen;
        stage.Launch();
        Stored().SetInt("HighestNum", highest);
        UIManager::Instance->ShowPanel<Panel>();
        stage.Run(1);
    }
};

}  // namespace

// A tall phone shrank the row of buttons to its width, and left a band of the screen empty above them.
TEST_F(PanelShapesTest, TheLevelCompleteButtonsAreAsLargeOnEveryShapeAsOnTheCommonPhone) {
    float common = 0;  // The next-level button's width in world units, which the screen's height fixes.
    for (const PixelSize screen : EveryShape) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Open<WinPanel>(screen);
        const Rect next = OnScreen(stage.Find("WinPanel/NextLevel"));
        const float width =
            next.Size().x * Camera::Height * static_cast<float>(screen.x) / static_cast<float>(screen.y);
        if (common == 0) common = width;
        EXPECT_GE(width, 0.95f * common);
    }
}

// Once the trick progress was gone, a band of up to a quarter of the screen stood empty between the picture and the
// buttons.
TEST_F(PanelShapesTest, WithoutTheTrickProgressThePictureAndTheButtonsCloseUp) {
    for (const PixelSize screen : EveryShape) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Open<WinPanel>(screen);
        const Rect rays = OnScreen(stage.Find("WinPanel/Cheer").Child(0));
        const Rect next = OnScreen(stage.Find("WinPanel/NextLevel"));
        const Rect tips = OnScreen(stage.Find("WinPanel/GetTipsBtn"));
        const float buttonsTop = std::max(next.max.y, tips.max.y);
        EXPECT_LT(rays.min.y - buttonsTop, 0.06f);
        // The box of the turning rays reaches a little past their round ends.
        EXPECT_GT(rays.min.y, buttonsTop - 0.02f);
    }
}

// Before level 15 the picture kept its size and place, and left a seventh of the common phone empty above the trick
// progress.
TEST_F(PanelShapesTest, WithTheTrickProgressThePictureAndTheProgressCloseUp) {
    for (const PixelSize screen : ShapesAndNeighbours()) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Open<WinPanel>(screen, 5);
        const Rect rays = OnScreen(stage.Find("WinPanel/Cheer").Child(0));
        const Rect progress = OnScreen(stage.Find("WinPanel/TrickBgImg"));
        EXPECT_LT(rays.min.y - progress.max.y, 0.06f);
        // The faint rays may reach behind it; the girl and the cat stand clear of it.
        for (const int figure : {1, 2}) {
            EXPECT_GT(OnScreen(stage.Find("WinPanel/Cheer").Child(figure)).min.y, progress.max.y) << figure;
        }
    }
}

// Where Next level stood left of the video button, the hand lay over the gift; on tall phones on the video button.
TEST_F(PanelShapesTest, TheHandPointsAtNextLevelAndLiesOnNoOtherButton) {
    for (const PixelSize screen : EveryShape) {
        for (const int restarts : {0, 4}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} restarts", screen.x, screen.y, restarts));
            stage.device.screen = screen;
            stage.Launch();
            for (int i = 0; i < restarts; ++i) LevelManager::Instance->RestartLevel();
            UIManager::Instance->ShowPanel<WinPanel>();
            stage.Run(1);
            // The middle of the picture: the finger, without the clear margin round it.
            const Rect picture = OnScreen(stage.Find("WinPanel/Hands"));
            const Rect finger = Rect::Around(picture.Centre(), 0.6f * picture.Size());
            EXPECT_TRUE(finger.Overlaps(OnScreen(stage.Find("WinPanel/NextLevel"))));
            for (const char* other : {"WinPanel/GetTipsBtn", "WinPanel/SpecialBtn"}) {
                EXPECT_FALSE(finger.Overlaps(OnScreen(stage.Find(other)))) << other;
            }
        }
    }
}

// Above the buttons the strip of special levels hid the girl's face on the tablets and cut her at the waist on phones.
TEST_F(PanelShapesTest, TheSpecialLevelsOverTheLevelCompleteScreenCoverTheirButtonAndLeaveThePicture) {
    for (const PixelSize screen : EveryShape) {
        for (const int highest : {1, 20}) {
            SCOPED_TRACE(fmt::format("{}x{}, highest level {}", screen.x, screen.y, highest));
            Open<WinPanel>(screen, highest);
            SpecialLevel::Open(SpecialLevel::FromWinPanel);
            stage.Run(1);
            const Rect strip = OnScreen(stage.Find("SpecialLevel/SpecialLevelScrollView"));
            const Rect opener = OnScreen(stage.Find("WinPanel/SpecialBtn"));
            EXPECT_LE(strip.min.y, opener.min.y);
            EXPECT_GE(strip.max.y, opener.max.y);
            for (const int figure : {1, 2}) {
                EXPECT_FALSE(strip.Overlaps(OnScreen(stage.Find("WinPanel/Cheer").Child(figure)))) << figure;
            }
            EXPECT_GE(strip.min.y, 0);
            EXPECT_GE(strip.min.x, 0);
            EXPECT_LE(strip.max.x, 1);
        }
    }
}

// Over the level select the strip lay on the last row's ticks, and over the tops of the page arrows.
TEST_F(PanelShapesTest, TheSpecialLevelsOverTheLevelSelectKeepBetweenTheGridAndTheArrows) {
    for (const PixelSize screen : ShapesAndNeighbours()) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Open<SelectLevelPanel>(screen);
        SpecialLevel::Open(SpecialLevel::FromLevelSelect);
        stage.Run(1);
        const Rect strip = OnScreen(stage.Find("SpecialLevel/SpecialLevelScrollView"));
        for (const char* below : {"Right7", "Right8", "Right9", "LevelIndex7"}) {
            EXPECT_GT(OnScreen(stage.Find(fmt::format("SelectLevelPanel/{}", below))).min.y, strip.max.y + Clear)
                << below;
        }
        EXPECT_GT(strip.min.y, OnScreen(stage.Find("SelectLevelPanel/NextIcon")).max.y + Clear);
        EXPECT_GE(WorldWidth(OnScreen(stage.Find("SpecialLevel/Level101Btn")), screen), 0.6f);
    }
}

// Over the level select the settings card's top edge lay on the first row's ticks and the girl marker.
TEST_F(PanelShapesTest, TheSettingsOverTheLevelSelectKeepBetweenTheFirstRowAndTheArrows) {
    for (const PixelSize screen : ShapesAndNeighbours()) {
        for (const int highest : {20, 2}) {
            SCOPED_TRACE(fmt::format("{}x{}, highest level {}", screen.x, screen.y, highest));
            Open<SelectLevelPanel>(screen, highest);
            UIManager::Instance->ShowPanel<SettingPanel>();
            stage.Run(1);
            Rect card = OnScreen(stage.Find("SettingPanel/Back"));
            card.max.y = std::max(card.max.y, OnScreen(stage.Find("SettingPanel/CloseBtn")).max.y);
            const char* marks = highest == 20 ? "Right3" : "Current2";
            EXPECT_GT(OnScreen(stage.Find(fmt::format("SelectLevelPanel/{}", marks))).min.y, card.max.y + Clear);
            EXPECT_GT(card.min.y, OnScreen(stage.Find("SelectLevelPanel/NextIcon")).max.y + Clear);
            EXPECT_GE(WorldWidth(OnScreen(stage.Find("SettingPanel/SOn")), screen), 0.6f);
        }
    }
}

// The ads-not-ready notice stood over the cheering girl's legs and the cat, and over the skip dialog it cut across the
// level's question.
TEST_F(PanelShapesTest, TheAdsNotReadyNoticeLeavesTheFacesAndTheQuestionInSight) {
    for (const PixelSize screen : ShapesAndNeighbours()) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Open<WinPanel>(screen, 5);
        UIManager::Instance->ShowPanel<LoadingPanel>();
        stage.Run(0.6f);
        const Rect notice = OnScreen(stage.Find("LoadingPanel/Fit").Child(0));
        for (const int figure : {1, 2}) {
            const Rect drawn = OnScreen(stage.Find("WinPanel/Cheer").Child(figure));
            EXPECT_TRUE(!notice.Overlaps(drawn) || notice.max.y < drawn.min.y + 0.7f * drawn.Size().y) << figure;
        }

        stage.Launch();
        UIManager::Instance->ShowPanel<PassHintPanel>();
        stage.Run(1);
        UIManager::Instance->ShowPanel<LoadingPanel>();
        stage.Run(0.6f);
        const Rect over = OnScreen(stage.Find("LoadingPanel/Fit").Child(0));
        Text& question = *QuestionManager::Instance->questionText;
        const Rect line = OnScreen(question.Object(), question.Layout().Bounds());
        EXPECT_TRUE(!over.Overlaps(line) || (over.min.y <= line.min.y && over.max.y >= line.max.y));
    }
}

// The way back dropped to a row of its own on tall phones and tablets, and reached under a long title.
TEST_F(PanelShapesTest, TheTrickListsWayBackStandsBesideItsTitle) {
    for (const PixelSize screen : EveryShape) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Open<TrickInterfacePanel>(screen);
        const Rect back = OnScreen(stage.Find("TrickInterfacePanel/ReturnBtn"));
        const Rect title = OnScreen(stage.Find("TrickInterfacePanel/Title"));
        EXPECT_LT(back.max.x, title.min.x);
        EXPECT_GT(back.max.y, title.Centre().y);
        EXPECT_LT(back.min.y, title.Centre().y);
    }
}

// On tall phones the list kept its own height and left a fifth of the screen empty under the title.
TEST_F(PanelShapesTest, TheTrickListFillsTheScreenBelowItsTitle) {
    for (const PixelSize screen : EveryShape) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Open<TrickInterfacePanel>(screen);
        const Rect title = OnScreen(stage.Find("TrickInterfacePanel/Title"));
        const Rect girl = OnScreen(stage.Find("TrickInterfacePanel/Prankster"));
        const Rect last = OnScreen(stage.Find("TrickInterfacePanel/LevelIndex10"));
        // Fractions of the screen's height, counted from the bottom.
        EXPECT_LT(title.min.y - girl.max.y, 0.08f);
        EXPECT_GT(title.min.y, girl.max.y);
        EXPECT_LT(last.min.y, 0.1f);
        EXPECT_GT(last.min.y, 0);
    }
}
