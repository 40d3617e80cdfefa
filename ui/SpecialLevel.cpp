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
    // The strip keeps clear of the buttons that it is opened over where the screen below grows or is laid out
    // otherwise than on the common phone, and where it grows it shows four cards.
    const SceneObject belowContent = below.Child("Fit");
    const float belowHalf = belowContent.LocalRect().Size().y / 2;
    if (taNum == FromWinPanel && belowFit.IsTall()) {
        place = {0, 652 - belowHalf};  // above the stacked buttons
    } else if (taNum == FromWinPanel && belowContent.Scale().x > 1.01f) {
        place = {0, 598 - belowHalf};  // above the trick progress
        size.x = 690;
    } else if (taNum == FromLevelSelect && screen != ScreenType::Normal) {
        place.y = screen == ScreenType::Narrow ? -382 : -193;  // above the trick button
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
