#include "ui/TrickInterfacePanel.h"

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
    if (screen == ScreenType::Normal) return;
    const SceneObject back = GetGameObject("ReturnBtn");
    GetGameObject("Scroll View").SetScale(0.8f);
    if (screen == ScreenType::Wide) return back.SetAnchoredPosition({-260, 449});
    GetGameObject("TrickInterfacePanelBg").SetScale(1.5f);
    back.SetAnchoredPosition({-176, 467});
    back.SetScale(0.8f);
}

void TrickInterfacePanel::SetPage() {
    const int open = HeightLevel() - LevelManager::LastMainPosition;
    for (int entry = 1; entry <= LevelManager::LastTrickPosition - LevelManager::LastMainPosition; ++entry) {
        ShowSlot(*this, entry, entry < open ? SlotState::Done : entry == open ? SlotState::Current : SlotState::Locked);
    }
    currentIconTrans = GetGameObject(fmt::format("Current{}", open));
}
