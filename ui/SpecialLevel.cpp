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

namespace {

/// Where `object`'s rectangle lies in `frame`'s own units.
Rect RectIn(SceneObject object, SceneObject frame) {
    return (frame.LocalToWorld().Inverse() * object.LocalToWorld()).Bounds(object.LocalRect());
}

}  // namespace

void SpecialLevel::SetRatio() const {
    constexpr float height = 225.9933f;
    // Laid out as the screen below, so that its places are in step with it.
    const UIManager& ui = *UIManager::Instance;
    const SceneObject below =
        taNum == FromWinPanel ? ui.GetPanel<WinPanel>()->Object() : ui.GetPanel<SelectLevelPanel>()->Object();
    const SceneObject belowFit = below.Child("Fit");
    GetUIComponent<CanvasFit>("Fit")->Apply(belowFit.Get<CanvasFit>()->Rule());
    // As wide as the room lets it, short of the screen's edges.
    const float room = std::min(belowFit.LocalRect().Size().x, Canvas::Width() / belowFit.Scale().x);
    Vec2 place;
    Vec2 size{std::min(633.6899f, room - 48), height};
    if (taNum == FromWinPanel) {
        // Just above the buttons and the trick progress, so that it cuts none of them.
        size.x = std::min(700.f, room - 16);
        float top =
            std::max(RectIn(below.Find("NextLevel"), belowFit).max.y, RectIn(below.Find("GetTipsBtn"), belowFit).max.y);
        if (const SceneObject trick = below.Find("TrickBgImg"); trick.IsActive())
            top = std::max(top, RectIn(trick, belowFit).max.y);
        place = {0, top + 24 + height / 2};
    } else {
        // Between the grid and the trick button, where the special levels' button stands.
        const float grid = RectIn(below.Find("LevelIndex7"), belowFit).min.y;
        const float trick = RectIn(below.Find("TrickBtn"), belowFit).max.y;
        place = {0, (grid + trick) / 2};
    }
    SpecialLevelScrollView.SetAnchoredPosition(place);
    SpecialLevelScrollView.SetSize(size);
    // The view has changed its width, and its content must stay within it.
    const auto view = GetUIComponent<ScrollView>("Viewport");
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
