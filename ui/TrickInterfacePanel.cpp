#include "ui/TrickInterfacePanel.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "services/AdService.h"
#include "ui/CanvasFit.h"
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
    SpreadList();
}

void TrickInterfacePanel::SpreadList() const {
    // The list's own layout, in its units: the girl above four rows of tiles.
    constexpr float natural = 1040, rowStep = 205, widestStep = 250, tileHalf = 90.5f, belowGirl = 20, margin = 40;
    const SceneObject fit = GetGameObject("Fit");
    const SceneObject view = GetGameObject("Scroll View");
    const FitRule rule = fit.Get<CanvasFit>()->Rule();
    // All the room below the title's row, where the width keeps the list from growing into it.
    const float room =
        std::max(natural, (Canvas::Height - rule.insets.min.y - rule.insets.max.y) / (fit.Scale().y * view.Scale().y));
    view.SetAnchoredPosition({0, room > natural ? 0 : -40});
    view.SetSize({view.LocalRect().Size().x, room});
    GetGameObject("Content").SetSize({view.LocalRect().Size().x, room});
    // The rows part a little and the girl grows; what is left stays above and below, evenly.
    const SceneObject girl = GetGameObject("Prankster");
    const float girlHeight = 1.2f * girl.LocalRect().Size().y;
    const float step = std::clamp(rowStep + (room - natural) / 4, rowStep, widestStep);
    const float rows = 3 * step + 2 * tileHalf;
    const float grow = std::clamp((room - rows - belowGirl - 2 * margin) / girlHeight, 1.f, 2.f);
    const float spare = std::max(0.f, room - rows - belowGirl - grow * girlHeight) / 2;
    float y = room / 2 - spare - grow * girlHeight / 2;
    if (room <= natural) y = 400;
    girl.SetAnchoredPosition({0, y});
    girl.SetScale(1.2f * grow);
    y -= grow * girlHeight / 2 + belowGirl + tileHalf;
    if (room <= natural) y = 200;
    // Each tile stands under a parent of its own, three to a row.
    for (int slot = 1; slot <= 10; ++slot) {
        const SceneObject tile = GetGameObject(fmt::format("LevelIndex{}", slot)).Parent();
        const int row = (slot - 1) / 3;
        tile.SetAnchoredPosition({tile.AnchoredPosition().x, y - static_cast<float>(row) * step});
    }
}

void TrickInterfacePanel::SetPage() {
    const int open = HeightLevel() - LevelManager::LastMainPosition;
    for (int entry = 1; entry <= LevelManager::LastTrickPosition - LevelManager::LastMainPosition; ++entry) {
        ShowSlot(*this, entry, entry < open ? SlotState::Done : entry == open ? SlotState::Current : SlotState::Locked);
    }
    currentIconTrans = GetGameObject(fmt::format("Current{}", open));
}
