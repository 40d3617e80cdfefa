/*
 * Offers to skip the level being played in exchange for tips, and a video to earn more of them.
 * Show stops the game; Skip then moves on for free, plays a video where tips are short, or takes
 * the price and moves on. The tips belong to MainPanel, so they are read and changed through it,
 * and Language rewrites the sentence afterwards because it carries the count.
 */
#include "ui/PassHintPanel.h"

#include "engine/base/Log.h"
#include "services/AnalyticsService.h"
#include "ui/MainPanel.h"
#include "ui/PanelKit.h"

REGISTER_COMPONENT(PassHintPanel);

namespace {

// The number 2 is also written out in each translation of Sentence and in the analytics call in
// Skip, so a new price has to be changed there too.
constexpr int SkipPrice = 2;

constexpr Translations SkipWord{.cn = "跳过",
                                .zh = "跳過",
                                .en = "Skip",
                                .fr = "Sauter",
                                .gm = "Überspringen",
                                .in = "Loncat",
                                .ja = "スキップ",
                                .ko = "뛰어 넘다",
                                .pt = "Pular",
                                .es = "Saltar",
                                .tk = "Atla",
                                .vt = "nhảy"};

// {0} takes the tips in hand, so one tip reads "(1/2)". The text is chosen at run time and its
// format is not checked by the compiler: a stray brace in one language shows up only when that
// language is used.
constexpr Translations Sentence{
    .cn = "跳过此关卡需要消耗2个提示({0}/2)，是否跳过？",
    .zh = "跳過此關卡需要消耗2個提示({0}/2)，是否跳過？",
    .en = "Skip this challenge will cost 2 tips({0}/2). Skip or not?",
    .fr = "Sauter ce défi coûtera 2 astuces({0}/2). Sauter ou non ?",
    .gm = "Das Überspringen dieser Herausforderung kostet 2 Tipps({0}/2). Überspringen oder nicht?",
    .in = "Melewati tantangan ini akan dikenakan biaya 2 tips({0}/2). Lewati atau tidak?",
    .ja = "スキップするにはヒントを二つ消耗する必要があります({0}/2)。それでもスキップしますか？",
    .ko = "이 레벨을 건너뛰려면 2개의 힌트가 필요합니다({0}/2). 건너뛰시겠습니까?",
    .pt = "Pular este desafio custará 2 conselhos({0}/2). Pular ou não?",
    .es = "Saltarse este desafío costará 2 consejos({0}/2). Saltar o no?",
    .tk = "Bu mücadeleyi atlamak 2 bahşişe mal olacak({0}/2). Atlamak ya da atlamamak?",
    .vt = "Bỏ qua thử thách này sẽ tốn 2 mẹo({0}/2). Bỏ qua hay không?"};

}  // namespace

void PassHintPanel::OnStart() {
    Blink([this] {
        // Taken once for both images, so that they change in step. Each set needs at least two
        // sprites, since at() throws past the end.
        const std::vector<Sprite>& set = frames.Next();
        GetGameObject("TipAddBtn").SetSprite(set.at(0));
        GetGameObject("TipImg").SetSprite(set.at(1));
    });
}

void PassHintPanel::Show() {
    // The count may have changed since the dialog was last open, so the text is written again
    // before it appears.
    Language();
    StateManager::Set(GameState::Stop);
    Log::Debug("StateManager.Instance.gameStateStop");
    PopIn(GetGameObject("PassHint"));
}

void PassHintPanel::Hide() { PopOut(GetGameObject("PassHint")); }

void PassHintPanel::OnBtnClick(std::string_view btnName) {
    if (btnName == "PassHintCloseBtn") {
        Hide();
    } else if (btnName == "PassBtn") {
        Skip();
    } else if (btnName == "TipAddBtn") {
        // Here the dialog closes after the video, while the video started from Skip leaves it open
        // for another press.
        WatchVideo(2, [this] {
            EarnTip();
            Hide();
        });
    }
}

void PassHintPanel::Skip() {
    // Read before NextLevel, so that the mark below goes to the level being skipped and not to the
    // one after it.
    const int position = LevelManager::Instance->ShowNumber();
    // A level marked as passed costs nothing: neither the tips nor the analytics are touched on
    // this path.
    if (Stored().GetBool(LevelKey("PassLevel", position))) {
        LevelManager::Instance->NextLevel();
        return Hide();
    }
    // With 0 or 1 tips the press does not skip. It earns a tip and refreshes the count, and the
    // player has to press again.
    if (MainPanel::tipsnum() < SkipPrice) return WatchVideo(2, [this] { EarnTip(); });

    // Marked first, so that the save which takes the tips also records what they bought.
    Stored().SetBool(LevelKey("NextLevel", position), true);
    UIManager::Instance->GetPanel<MainPanel>()->AddTips(-SkipPrice);
    AnalyticsService::Instance->OnTipsChange(2, 2);
    LevelManager::Instance->NextLevel();
    StateManager::Set(GameState::Playing);
    Language();
    Hide();
}

void PassHintPanel::EarnTip() const {
    UIManager::Instance->GetPanel<MainPanel>()->EarnTip();
    Language();
}

void PassHintPanel::Language() const {
    GetGameObject("PassHintImgText").SetText(Translate(SkipWord));
    GetGameObject("PassBtnText").SetText(Translate(SkipWord));
    GetGameObject("PassHintText").SetText(fmt::format(fmt::runtime(Translate(Sentence)), MainPanel::tipsnum()));
}
