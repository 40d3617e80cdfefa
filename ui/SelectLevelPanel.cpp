/*
 * Shows the main levels on pages of nine tiles that are used again for each page, and starts the
 * level pressed. Show reads the progress and opens the page of the current level; SetPage numbers
 * the tiles and picks their states, and OnBtnClick turns a tile back into a position with the same
 * sum. The highest level is read only in Show, so the locks stand as they were on opening. While
 * the panel is up the banner is hidden and the game stopped, and Hide undoes both.
 */
#include "ui/SelectLevelPanel.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "ui/PanelKit.h"
#include "ui/SettingPanel.h"
#include "ui/SpecialLevel.h"
#include "ui/TrickInterfacePanel.h"
#include "ui/TrickTipPanel.h"

REGISTER_COMPONENT(SelectLevelPanel);

namespace {

// Must match the tiles in the scene, which are named from 1 to 9. Slots count from 1 but pages
// from 0.
constexpr int PageSize = 9;

}  // namespace

void SelectLevelPanel::Show() {
    const int currentLevelNum = LevelManager::Instance->ShowNumber();
    // Progress can run past the main sequence, which this grid does not show, so it is capped at
    // the last main position.
    heighestLevelNum = std::min(LevelManager::GetHeighestLevelNum(), LevelManager::LastMainPosition);
    GetGameObject("TrickTitleText").SetText(TrickModeTitle());
    GetGameObject("ChallengeText").SetText(ChallengeWord());
    AdService::HideBannerAd();
    SetPostion();
    GetGameObject("ChallengeImg").SetActive(heighestLevelNum >= trickyLevel);
    GetGameObject("TrickBgImg").SetActive(heighestLevelNum < trickyLevel);
    StateManager::Set(GameState::Stop);
    ShowTrickProgress(GetGameObject("TrickText"), GetGameObject("TrickImg"));
    if (currentLevelNum > LevelManager::LastMainPosition) UIManager::Instance->ShowPanel<TrickInterfacePanel>();
    // Positions start at 1, hence the step back: 9 gives page 0 and 10 gives page 1. The smaller
    // of the two numbers keeps the page within what was reached, also when a level beyond the main
    // sequence is being played.
    SetPage((std::min(currentLevelNum, heighestLevelNum) - 1) / PageSize);
    Blink([this] { ImageShake(); });
    UIPanel::Show();
}

void SelectLevelPanel::Hide() {
    AdService::ShowBannerAd();
    StateManager::Set(GameState::Playing);
    // Show starts the blinking anew on each opening, so the running one is ended here.
    CancelInvoke();
    UIPanel::Hide();
}

void SelectLevelPanel::OnBtnClick(std::string_view btnName) {
    if (const auto slot = NumberAfter("LevelIndex", btnName)) {
        // On page 1, slot 4 is position 13. A press on a locked tile does nothing and leaves the
        // panel open.
        const int position = currentPage * PageSize + *slot;
        if (position > heighestLevelNum) return;
        Hide();
        LevelManager::Instance->SetToLevel(position);
    } else if (btnName == "TrickBtn") {
        const bool unlocked = heighestLevelNum >= trickyLevel;
        unlocked ? UIManager::Instance->ShowPanel<TrickInterfacePanel>()
                 : UIManager::Instance->ShowPanel<TrickTipPanel>();
        AnalyticsService::Instance->OnClickTrick(unlocked);
    } else if (btnName == "Home") {
        Hide();
    } else if (btnName == "Setting") {
        UIManager::Instance->ShowPanel<SettingPanel>();
    } else if (btnName == "Pre" || btnName == "Next") {
        // The page is not checked here; SetPage keeps it in range by hiding the arrow at either
        // end.
        SetPage(currentPage + (btnName == "Next" ? 1 : -1));
    } else if (btnName == "SpecialBtn") {
        SpecialLevel::Open(SpecialLevel::FromLevelSelect);
    }
}

void SelectLevelPanel::SetPostion() const {
    // Scale is written on each call, 1 unless given, so a place set for another screen type leaves
    // no shrinking behind.
    const auto place = [this](const char* name, Vec2 position, float scale = 1) {
        GetGameObject(name).SetAnchoredPosition(position);
        GetGameObject(name).SetScale(scale);
    };
    switch (ScreenManager::Instance->screenType) {
        case ScreenType::Normal:
            place("IndexRoot", {45, 146.4f});
            place("Pre", {67, 257});
            place("NextIcon", {-170, 257});
            break;
        case ScreenType::Narrow:
            place("IndexRoot", {45, 182});
            place("Pre", {67, 387});
            place("NextIcon", {-170, 387});
            place("TrickBtn", {-8, -590});
            break;
        case ScreenType::Wide:
            // The arrows shrink with the grid and keep within the trick button's width.
            place("IndexRoot", {45, 185}, 0.72f);
            place("Pre", {163, 225}, 0.72f);
            place("NextIcon", {-258, 225}, 0.72f);
            place("TrickBtn", {-8, -380}, 0.72f);
            break;
    }
    // The bunting spans the top between the corner buttons, however wide the screen; its flags grow less than its
    // string, so that they do not come down on the grid.
    const SceneObject bunting = GetGameObject("Bg");
    // The local rectangle leaves out the object's own scale, so opening the panel again does not
    // stretch the bunting further.
    const Vec2 size = bunting.LocalRect().Size();
    const float across = std::max((Canvas::Width() - 220) / size.x, 1.f);
    const float down = std::min(across, 1.15f);
    bunting.SetScale({across, down});
    // Lowered by half its scaled height, which keeps the top edge 4 above the anchor for a centred
    // pivot. At 500 by 200 on a canvas 820 wide, `across` is 1.2, `down` is held at 1.15 and y
    // becomes -111.
    bunting.SetAnchoredPosition({0, 4 - down * size.y / 2});
}

void SelectLevelPanel::SetPage(int pageNum) {
    currentPage = pageNum;
    for (int slot = 1; slot <= PageSize; ++slot) {
        const int position = pageNum * PageSize + slot;
        GetGameObject(fmt::format("Num{}", slot)).SetText(std::to_string(position));
        // The last page may not be full, and its tiles past the last main position are hidden.
        GetGameObject(fmt::format("LevelIndex{}", slot)).SetActive(position <= LevelManager::LastMainPosition);
        SlotState state = position < heighestLevelNum ? SlotState::Done : SlotState::Locked;
        // The highest level is the one to play next only until it is won or skipped; after that it
        // shows as done like those below it.
        if (position == heighestLevelNum) {
            const bool passed =
                Stored().GetBool(LevelKey("Win", position)) || Stored().GetBool(LevelKey("NextLevel", position));
            state = passed ? SlotState::Done : SlotState::Current;
            // Set only when the page holds the highest level. On other pages the earlier marker is
            // kept, which ShowSlot has hidden there.
            currentIconTrans = GetGameObject(fmt::format("Current{}", slot));
        }
        ShowSlot(*this, slot, state);
    }
    GetGameObject("Pre").SetActive(pageNum > 0);
    // Strictly less, so that a last page filled exactly does not lead on to an empty one.
    GetGameObject("NextIcon").SetActive((pageNum + 1) * PageSize < LevelManager::LastMainPosition);
}

void SelectLevelPanel::ImageShake() {
    // Each set needs four sprites; the third serves both arrows.
    const std::vector<Sprite>& set = frames.Next();
    GetGameObject("Setting").SetSprite(set.at(0));
    GetGameObject("Home").SetSprite(set.at(1));
    GetGameObject("Pre").SetSprite(set.at(2));
    GetGameObject("NextIcon").SetSprite(set.at(2));
    GetGameObject("Bg").SetSprite(set.at(3));
    CurrentLevelShake(currentIconTrans);
}

float SelectLevelPanel::RowBottom(int slot, SceneObject frame) const {
    float bottom = RectIn(GetGameObject(fmt::format("LevelIndex{}", slot)), frame).min.y;
    // The marks reach below the tile and are measured whether shown or not, so the result does not
    // depend on the slot's state. The smallest y is the lowest, as y grows upwards.
    for (const char* mark : {"Right", "Current"})
        bottom = std::min(bottom, RectIn(GetGameObject(fmt::format("{}{}", mark, slot)), frame).min.y);
    return bottom;
}

float SelectLevelPanel::ArrowsTop(SceneObject frame) const {
    // A hidden arrow counts as well, which keeps the height the same on the first and last pages.
    return std::max(RectIn(GetGameObject("Pre"), frame).max.y, RectIn(GetGameObject("NextIcon"), frame).max.y);
}
