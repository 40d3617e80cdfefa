#include "ui/TrickInterfacePanel.h"

#include "engine/canvas/Canvas.h"
#include "services/AdService.h"
#include "ui/PanelKit.h"
#include "ui/SelectLevelPanel.h"

REGISTER_COMPONENT(TrickInterfacePanel);

namespace {

/// The highest open trick position; from one past the last trick level on, all are done.
int HeightLevel() { return Stored().GetInt("TrickLevel", LevelManager::FirstTrickPosition); }

}  // namespace

void TrickInterfacePanel::HighLevel() {
    Stored().SetInt("TrickLevel", HeightLevel() + 1);
    Stored().Save();
}

void TrickInterfacePanel::OnStart() {
    Blink([this] { CurrentLevelShake(currentIconTrans); });
}

void TrickInterfacePanel::Show() {
    GetGameObject("Title").SetText(TrickModeTitle());
    SetPostion();
    SetPage();
    AdService::HideBannerAd();
    UIPanel::Show();
}

void TrickInterfacePanel::Hide() {
    AdService::ShowBannerAd();
    UIPanel::Hide();
}

void TrickInterfacePanel::OnBtnClick(std::string_view btnName) {
    const UIManager& ui = *UIManager::Instance;
    if (const auto entry = NumberAfter("LevelIndex", btnName)) {
        const int levelIndex = LevelManager::LastMainPosition + *entry;
        if (levelIndex > HeightLevel()) return;
        Hide();
        ui.HidePanel<SelectLevelPanel>();
        LevelManager::Instance->SetToLevel(levelIndex);
    } else if (btnName == "ReturnBtn") {
        Hide();
        AdService::HideBannerAd();
    }
}

void TrickInterfacePanel::SetPostion() const {
    const ScreenType screen = ScreenManager::Instance->screenType;
    if (screen != ScreenType::Normal) GetGameObject("Scroll View").SetScale(0.8f);
    if (screen == ScreenType::Narrow) GetGameObject("TrickInterfacePanelBg").SetScale(1.5f);
    // The way back stands in the title's row at the left on every screen, as the level select's home button does;
    // the title takes what the row leaves, mirrored, so that no language's title reaches under it.
    const SceneObject back = GetGameObject("ReturnBtn");
    const float backScale = screen == ScreenType::Narrow ? 0.8f : 1.f;
    const float half = Canvas::Width() / 2;
    const float backHalf = back.LocalRect().Size().x * backScale / 2;
    back.SetScale(backScale);
    back.SetAnchoredPosition({-half + 16 + backHalf, Canvas::Height / 2 - 64});
    const float titleHalf = half - 16 - 2 * backHalf - 20;
    GetGameObject("Title").SetSize({2 * titleHalf, 92});
}

void TrickInterfacePanel::SetPage() {
    const int open = HeightLevel() - LevelManager::LastMainPosition;
    for (int entry = 1; entry <= LevelManager::LastTrickPosition - LevelManager::LastMainPosition; ++entry) {
        ShowSlot(*this, entry, entry < open ? SlotState::Done : entry == open ? SlotState::Current : SlotState::Locked);
    }
    currentIconTrans = GetGameObject(fmt::format("Current{}", open));
}
