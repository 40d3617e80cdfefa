/*
 * Shows and closes the hint dialog. ResetTips fills in the body, while Show writes only the title,
 * stops the game and pops the card in. The Close button shrinks the card away, after which play
 * resumes.
 */
#include "ui/TipsPanel.h"

#include "ui/PanelKit.h"

REGISTER_COMPONENT(TipsPanel);

namespace {

constexpr Translations Title{.cn = "提示",
                             .zh = "提示",
                             .en = "Tips",
                             .fr = "Astuces",
                             .gm = "Tipps",
                             .in = "Tips",
                             .ja = "ヒント",
                             .ko = "힌트",
                             .pt = "Conselhos",
                             .es = "Consejos",
                             .tk = "İpuçları",
                             .vt = "Thủ thuật"};

}  // namespace

// Show leaves this text alone, so the last one set stays until the next call.
void TipsPanel::ResetTips(std::string info) const { GetGameObject("TipsText").SetText(std::move(info)); }

void TipsPanel::Show() {
    GetGameObject("Title").SetText(Translate(Title));
    StateManager::Set(GameState::Stop);
    PopIn(GetGameObject("TipsBack"));
}

void TipsPanel::Hide() { PopOut(GetGameObject("TipsBack")); }

void TipsPanel::OnBtnClick(std::string_view btnName) {
    if (btnName == "Close") Hide();
}
