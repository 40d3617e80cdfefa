#include "ui/SpecialLevel.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScrollView.h"
#include "ui/CanvasFit.h"
#include "ui/MainPanel.h"
#include "ui/PanelKit.h"
#include "ui/SelectLevelPanel.h"
#include "ui/WinPanel.h"

REGISTER_COMPONENT(SpecialLevel);

void SpecialLevel::Open(Opener from) {
    UIManager::Instance->GetPanel<SpecialLevel>()->taNum = from;
    UIManager::Instance->ShowPanel<SpecialLevel>();
}

void SpecialLevel::Bind(Fields& f) { f("SpecialLevelScrollView", SpecialLevelScrollView); }

void SpecialLevel::Show() {
    SetRatio();
    for (int level = LevelManager::FirstSpecialPosition; level <= LevelManager::LastSpecialPosition; ++level) {
        GetGameObject(fmt::format("LevelBtnAd{}", level)).SetActive(!Stored().GetBool(LevelKey("LookedAd", level)));
    }
    UIPanel::Show();
}

void SpecialLevel::OnBtnClick(std::string_view btnName) {
    if (btnName == "CloseBtn") Hide();
    if (const auto level = NumberAfter("Level", btnName)) SkipLevel(*level);
}

void SpecialLevel::SetRatio() const {
    constexpr float fullHeight = 225.9933f;
    // A narrow strip shows its tiles a little smaller, so that more than three are seen and the last cut one tells
    // that there are more; they stay well over a finger wide.
    constexpr float tileStep = 168, tileWidth = 150, tilesSeen = 3.3f, smallest = 0.75f;
    // Laid out as the screen below, so that its places are in step with it.
    const UIManager& ui = *UIManager::Instance;
    const SceneObject below =
        taNum == FromWinPanel ? ui.GetPanel<WinPanel>()->Object() : ui.GetPanel<SelectLevelPanel>()->Object();
    const SceneObject belowFit = below.Child("Fit");
    GetUIComponent<CanvasFit>("Fit")->Apply(belowFit.Get<CanvasFit>()->Rule());
    // As wide as the room lets it, short of the screen's edges.
    const float room = std::min(belowFit.LocalRect().Size().x, Canvas::Width() / belowFit.Scale().x);
    const float width = taNum == FromWinPanel ? std::min(700.f, room - 16) : std::min(633.6899f, room - 48);
    SpecialLevelScrollView.SetSize({width, fullHeight});
    // Over the level select it takes the grid's scale, which a tablet shrinks.
    const float scale = taNum == FromWinPanel ? 1 : below.Find("IndexRoot").Scale().x;
    const auto view = GetUIComponent<ScrollView>("Viewport");
    float tiles = std::clamp(view->Object().LocalRect().Size().x / (tilesSeen * tileStep), smallest, 1.f);
    // Over the level select it keeps to the gap between the grid's last row, ticks and all, and the page arrows;
    // where the gap is short, the tiles are smaller, still well over a finger wide.
    float grid = 0, arrows = 0;
    if (taNum == FromLevelSelect) {
        const auto select = ui.GetPanel<SelectLevelPanel>();
        grid = select->RowBottom(7, belowFit) - 12;
        arrows = select->ArrowsTop(belowFit) + 12;
        const float fingerTiles = FingerWidth * 1.25f / (tileWidth * scale);
        tiles = std::max(std::min(smallest, fingerTiles), std::min(tiles, (grid - arrows) / (fullHeight * scale)));
    }
    view->content.SetScale(tiles);
    SpecialLevelScrollView.SetSize({width, fullHeight * tiles});
    SpecialLevelScrollView.SetScale(scale);
    const float height = fullHeight * tiles * scale;
    if (taNum == FromWinPanel) {
        // Over the buttons, covering the one that opened it whole, so that the picture above shows whole.
        const float top =
            std::max(RectIn(below.Find("NextLevel"), belowFit).max.y, RectIn(below.Find("GetTipsBtn"), belowFit).max.y);
        const float opener = RectIn(below.Find("SpecialBtn"), belowFit).min.y;
        const float y = std::min((opener + top) / 2, opener - 8 + height / 2);
        SpecialLevelScrollView.SetAnchoredPosition({0, std::max(y, belowFit.LocalRect().min.y + 8 + height / 2)});
    } else {
        // Over the special levels' button that opened it, which lies in that gap.
        const float opener = RectIn(below.Find("SpecialBtn"), belowFit).Centre().y;
        const float middle = (grid + arrows) / 2;
        const float y = std::clamp(opener, std::min(arrows + height / 2, middle), std::max(grid - height / 2, middle));
        SpecialLevelScrollView.SetAnchoredPosition({0, y});
    }
    // The view has changed its width, and its content must stay within it.
    view->ScrollTo(view->content.Child(0));
}

void SpecialLevel::SkipLevel(int level) {
    if (Stored().GetBool(LevelKey("LookedAd", level))) return Enter(level);
    WatchVideo(taNum, [this, level] {
        MainPanel::CountWatchedVideo();
        Stored().SetBool(LevelKey("LookedAd", level), true);
        Enter(level);
        Stored().Save();
    });
}

void SpecialLevel::Enter(int level) {
    const UIManager& ui = *UIManager::Instance;
    if (taNum == FromLevelSelect) {
        ui.HidePanel<SelectLevelPanel>();
    } else if (LevelManager::Instance->ShowNumber() < LevelManager::FirstSpecialPosition) {
        ui.GetPanel<WinPanel>()->NextLevel();
    }
    LevelManager::Instance->SetToLevel(level);
    Hide();
    StateManager::Set(GameState::Playing);
}
