/*
 * Runs the bar shown during play: it sends button presses to other panels or to a restart, keeps
 * the wallet of tips and fits its row to the screen. The wallet lives in the store and is read
 * anew each time, so a change has to refresh the label too, as AddTips does. A hint is paid for
 * once per level, and the blinking pictures also show whether the wallet is empty.
 */
#include "ui/MainPanel.h"

#include "engine/canvas/Canvas.h"
#include "services/AnalyticsService.h"
#include "services/MilestoneReporter.h"
#include "ui/PanelKit.h"
#include "ui/PassHintPanel.h"
#include "ui/SelectLevelPanel.h"
#include "ui/SettingPanel.h"
#include "ui/TipNotEnoughPanel.h"
#include "ui/TipsPanel.h"

REGISTER_COMPONENT(MainPanel);

// A negative stored number counts as an empty wallet, so the next tip earned brings it to 1.
int MainPanel::tipsnum() { return std::max(0, Stored().GetInt("tipsnum")); }

void MainPanel::AddTips(int change) const {
    Stored().SetInt("tipsnum", tipsnum() + change);
    Stored().Save();
    Tipsnum.SetText(std::to_string(tipsnum()));
}

void MainPanel::EarnTip() const {
    AnalyticsService::Instance->OnTipsChange(1, 3);
    AddTips(1);
    CountWatchedVideo();
}

void MainPanel::CountWatchedVideo() {
    const int clickInRewardedNum = Stored().GetInt("WatchVideoNum") + 1;
    Stored().SetInt("WatchVideoNum", clickInRewardedNum);
    Stored().Save();
    // Equality with the running total reports each milestone on the one video that reaches it, not
    // on those after it.
    if (clickInRewardedNum == 5) MilestoneReporter::Instance->OnTapWatchAD5();
    if (clickInRewardedNum == 10) MilestoneReporter::Instance->OnTapWatchAD10();
}

void MainPanel::ResetLevelNum(int levelNum) const {
    constexpr int mainLevels = LevelManager::LastMainPosition;
    // Levels past the main ones are numbered from 1 again: the third of them shows NO.3. The test
    // asks LevelManager for its number while the subtraction uses the argument, so both must speak
    // of the same level.
    if (LevelManager::Instance->ShowNumber() > mainLevels) levelNum -= mainLevels;
    GetGameObject("LevelNum").SetText(fmt::format("NO.{}", levelNum));
}

void MainPanel::Bind(Fields& f) {
    frames.Bind(f);
    f("Tipsnum", Tipsnum);
}

void MainPanel::InitCached() {
    // A finger on a button's lower edge must keep clear of the banner ad below. The phones lift the row; a tablet,
    // whose levels reach lower, moves the buttons into the room beside the level: retry to the left, and the two that
    // cost tips to the right, below the wallet.
    const ScreenType screen = ScreenManager::Instance->screenType;
    // Puts the middle of a button 60 units in from the canvas's edge: 440 from the centre on a
    // canvas 1000 wide.
    const float side = Canvas::Width() / 2 - 60;
    const std::pair<const char*, Vec2> onTablet[] = {
        {"Retry", {-side, 162}}, {"TipsBtn", {side, 262}}, {"NextLevel", {side, 162}}};
    for (const auto& [name, place] : onTablet) {
        const SceneObject button = GetGameObject(name);
        if (screen == ScreenType::Wide) {
            button.SetScale(0.9f);
            button.SetAnchoredPosition(place);
        } else {
            // The lift is added to the present position, so a second run would raise the row by
            // another 80.
            button.SetAnchoredPosition(button.AnchoredPosition() + Vec2{0, 80.f});
        }
    }
    // The number stays clear of the buttons beside it on a phone narrower than its box was made for; its text
    // shrinks to the narrower box.
    const SceneObject leftButton = GetGameObject("OtherLevel");
    const SceneObject rightButton = GetGameObject("GetTips");
    const float leftEdge = leftButton.AnchoredPosition().x + leftButton.LocalRect().max.x;
    // This button's position counts from the canvas's right edge, the left button's from the left
    // edge; adding the width brings both to one origin.
    const float rightEdge = Canvas::Width() + rightButton.AnchoredPosition().x + rightButton.LocalRect().min.x;
    // The number is centred, so the tighter side decides. On a canvas 600 wide with inner edges at
    // 110 and 480, the sides leave 190 and 180, and the box may be 360 wide.
    const float halfRoom = std::min(Canvas::Width() / 2 - leftEdge, rightEdge - Canvas::Width() / 2);
    const SceneObject number = GetGameObject("LevelNum");
    const Rect box = number.LocalRect();
    if (box.max.x - box.min.x > 2 * halfRoom) number.SetSize({2 * halfRoom, box.max.y - box.min.y});
}

void MainPanel::OnStart() {
    Blink([this] { ImageShake(); });
    Tipsnum.SetText(std::to_string(tipsnum()));
}

void MainPanel::OnBtnClick(std::string_view btnName) {
    if (btnName == "Setting") {
        UIManager::Instance->ShowPanel<SettingPanel>();
    } else if (btnName == "OtherLevel") {
        UIManager::Instance->ShowPanel<SelectLevelPanel>();
    } else if (btnName == "GetTips" || btnName == "TipsBtn") {
        AskForHint();
    } else if (btnName == "Retry") {
        StateManager::Set(GameState::Playing);
        LevelManager::Instance->RestartLevel();
    } else if (btnName == "NextLevel") {
        UIManager::Instance->ShowPanel<PassHintPanel>();
    }
}

void MainPanel::AskForHint() const {
    const std::string paid = LevelKey("Tip", LevelManager::Instance->ShowNumber());
    if (!Stored().GetBool(paid)) {
        // Leaves before the level is marked as paid, so the next press asks again.
        if (tipsnum() == 0) return UIManager::Instance->ShowPanel<TipNotEnoughPanel>();
        AnalyticsService::Instance->OnTipsChange(2, 1);
        // Set before AddTips, whose save then writes the mark and the smaller wallet together.
        Stored().SetBool(paid, true);
        AddTips(-1);
    }
    UIManager::Instance->ShowPanel<TipsPanel>();
}

void MainPanel::ImageShake() {
    const std::vector<Sprite>& set = frames.Next();
    GetGameObject("Setting").SetSprite(set.at(0));
    GetGameObject("OtherLevel").SetSprite(set.at(1));
    GetGameObject("TipsIcon").SetSprite(set.at(2));
    // With an empty wallet this reads the seventh sprite, so both sets must hold at least seven:
    // at() throws on a shorter one.
    GetGameObject("TipsBtn").SetSprite(set.at(tipsnum() > 0 ? 2 : 6));
    GetGameObject("Retry").SetSprite(set.at(3));
    GetGameObject("NextLevel").SetSprite(set.at(4));
}
