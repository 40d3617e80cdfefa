/*
 * Runs the dialog that trades a video for one hint. Showing it stops the game and pops the card
 * in; its button starts the video, and the reward callback marks the current level's hint as
 * granted, opens TipsPanel and closes this dialog. The close button only closes, which puts the
 * game back to Playing once the card has shrunk.
 */
#include "ui/TipNotEnoughPanel.h"

#include "services/AnalyticsService.h"
#include "ui/MainPanel.h"
#include "ui/PanelKit.h"
#include "ui/TipsPanel.h"

REGISTER_COMPONENT(TipNotEnoughPanel);

namespace {

constexpr Translations Sentence{.cn = "提示剩余可用不足，是否获取？",
                                .zh = "提示剩餘可用不足，是否獲取？",
                                .en = "Don't have enough tips. Get more tips now?",
                                .fr = "Vous n'avez pas assez de astuces. Plus d'astuces?",
                                .gm = "Sie haben nicht genug Tipps. Jetzt mehr Tipps bekommen?",
                                .in = "Tidak memiliki cukup tips. Dapatkan lebih banyak tips sekarang?",
                                .ja = "ヒントが足りなくなった、今すぐゲットしますか？",
                                .ko = "남은 팁이 부족합니다. 받으시겠습니까?",
                                .pt = "Você não tem conselhos suficientes. Pegue mais?",
                                .es = "No tienes suficientes consejos. ¿Conseguir más?",
                                .tk = "Yeterince ipucunuz yok. Şimdi daha fazla bahşiş alayım mı?",
                                .vt = "Không có đủ mẹo. Nhận thêm mẹo bây giờ?"};

}  // namespace

void TipNotEnoughPanel::OnStart() {
    Blink([this] { GetGameObject("TipNotEnoughButton").SetSprite(frames.Next().at(0)); });
}

void TipNotEnoughPanel::Show() {
    GetGameObject("TipNotEnoughText").SetText(Translate(Sentence));
    StateManager::Set(GameState::Stop);
    PopIn(GetGameObject("TipNotEnough"));
}

void TipNotEnoughPanel::Hide() { PopOut(GetGameObject("TipNotEnough")); }

// Names are compared exactly as spelt on the scene objects, unlike lookups through GetGameObject,
// which ignore letter case.
void TipNotEnoughPanel::OnBtnClick(std::string_view btnName) {
    if (btnName == "TipNotEnoughCloseButton") Hide();
    // Nothing is granted at the click; the hint comes only if WatchVideo runs the callback.
    if (btnName == "TipNotEnoughButton") WatchVideo(2, [this] { GrantHint(); });
}

void TipNotEnoughPanel::GrantHint() {
    // The video's tip is spent on the spot and never reaches the wallet.
    AnalyticsService::Instance->OnTipsChange(1, 3);
    AnalyticsService::Instance->OnTipsChange(2, 1);
    MainPanel::CountWatchedVideo();
    // The key is built from the level number shown when this runs, so the hint is marked for that
    // level.
    Stored().SetBool(LevelKey("Tip", LevelManager::Instance->ShowNumber()), true);
    Stored().Save();
    UIManager::Instance->ShowPanel<TipsPanel>();
    Hide();
}
