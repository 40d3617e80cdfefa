#include "ui/LoadingPanel.h"

#include "ui/PanelKit.h"

REGISTER_COMPONENT(LoadingPanel);

namespace {

constexpr Translations Notice{.cn = "广告未准备好！",
                              .zh = "廣告未准備好！",
                              .en = "Ads are not ready!",
                              .fr = "La publicité n'est pas prête !",
                              .gm = "Anzeige nicht fertig!",
                              .in = "Iklan belum siap!",
                              .ja = "今は見られる広告がありません",
                              .ko = "광고가 준비되지 않았습니다!",
                              .pt = "Anúncio não pronto!",
                              .es = "¡El anuncio no está listo!",
                              .tk = "Reklam hazır değil!",
                              .vt = "Quảng cáo chưa sẵn sàng!"};

}  // namespace

void LoadingPanel::Show() {
    GetGameObject("LoadingText").SetText(Translate(Notice));
    if (!isLoading) StartRoutine(Cycle());
    UIPanel::Show();
}

Routine LoadingPanel::Cycle() {
    isLoading = true;
    Object().TweenScale(1, 0.4f).SetEase(Ease::OutBack);
    co_await Wait(1);
    co_await Object().TweenScale(0, 0.4f).SetEase(Ease::InBack);
    isLoading = false;
    StateManager::Set(GameState::Playing);
    Hide();
}
