#include "ui/SpecialLevel.h"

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
    // By screen type: normal, narrow, wide.
    constexpr Vec2 overWinPanel[] = {{-9.4f, -142}, {-9.4f, -363}, {-2.1f, -237}};
    constexpr Vec2 overLevelSelect[] = {{-2.1f, -354}, {-2.1f, -443}, {13, -296}};
    constexpr float height = 225.9933f;
    // Laid out as the screen below, so that these places are in step with it.
    const UIManager& ui = *UIManager::Instance;
    const SceneObject below =
        taNum == FromWinPanel ? ui.GetPanel<WinPanel>()->Object() : ui.GetPanel<SelectLevelPanel>()->Object();
    const auto& belowFit = *below.Child("Fit").Get<CanvasFit>();
    GetUIComponent<CanvasFit>("Fit")->Apply(belowFit.Rule());
    const ScreenType screen = ScreenManager::Instance->screenType;
    Vec2 place =
        taNum == FromWinPanel ? overWinPanel[static_cast<int>(screen)] : overLevelSelect[static_cast<int>(screen)];
    Vec2 size{taNum == FromWinPanel ? 434.117f : 633.6899f, height};
    // Where the screen below is laid out otherwise, the strip keeps clear of what it would cover: above the stacked
    // buttons of a tall level-complete screen and of the trick progress of a tablet's, which has the room for four
    // cards; above the level select's trick button.
    const float belowHalf = below.Child("Fit").LocalRect().Size().y / 2;
    if (taNum == FromWinPanel && belowFit.IsTall()) place = {0, 652 - belowHalf};
    if (taNum == FromWinPanel && screen == ScreenType::Wide) {
        place = {0, 598 - belowHalf};
        size.x = 690;
    }
    if (taNum == FromLevelSelect && screen == ScreenType::Narrow) place.y = -382;
    if (taNum == FromLevelSelect && screen == ScreenType::Wide) place.y = -193;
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
