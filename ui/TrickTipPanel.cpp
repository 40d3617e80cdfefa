/*
 * Shows how far the player is from the trick levels and, once enough levels are passed, opens
 * their list. Show fills in the progress, the texts and the button's label before popping the card
 * in. Both buttons close the card, but KnowBtn also goes on to TrickInterfacePanel and makes
 * WinPanel move to the next level if the highest level has reached trickyLevel.
 */
#include "ui/TrickTipPanel.h"

#include "ui/PanelKit.h"
#include "ui/TrickInterfacePanel.h"
#include "ui/WinPanel.h"

REGISTER_COMPONENT(TrickTipPanel);

namespace {

// The level number is written into each text, so a change to trickyLevel does not reach it.
constexpr Translations HowToUnlock{.cn = "完成<color=green>No.15</color>解锁",
                                   .zh = "完成<color=green>No.15</color>解鎖",
                                   .en = "Finish<color=green>No.15</color>to unlock",
                                   .fr = "Débloquez<color=green>No.15</color>",
                                   .gm = "Beende<color=green>No.15</color>zum Entsperren",
                                   .in = "Selesai<color=green>No.15</color>untuk membuka kunci",
                                   .ja = "<color=green>No.15</color>をアンロック",
                                   .ko = "<color=green>No.15</color>을 잠금 해제",
                                   .pt = "Termine<color=green>No.15</color>para desbloquear",
                                   .es = "Termina<color=green>No.15</color>para desbloquear",
                                   .tk = "Kilidi açmak için<color=green>No.15</color>bitirin",
                                   .vt = "Hoàn thành<color=green>No.15</color>để mở khóa"};

constexpr Translations GotIt{.cn = "知道了",
                             .zh = "知道了",
                             .en = "Got it",
                             .fr = "Je vois",
                             .gm = "Herausforderung",
                             .in = "Mengerti",
                             .ja = "わかりました",
                             .ko = "알았어",
                             .pt = "Entendi",
                             .es = "Entiendo",
                             .tk = "Anladım",
                             .vt = "Hiểu rồi"};

}  // namespace

void TrickTipPanel::Show() {
    ShowTrickProgress(GetGameObject("ReferenceImgText"), GetGameObject("ReferenceImg"));
    GetGameObject("TrickHeadText").SetText(TrickModeTitle());
    GetGameObject("TrickTipText").SetText(Translate(HowToUnlock));
    // Strictly greater: on the level equal to trickyLevel, where WinPanel opens this panel once by
    // itself, the button still reads GotIt.
    const bool beyond = LevelManager::Instance->ShowNumber() > trickyLevel;
    GetGameObject("KnowText").SetText(beyond ? ChallengeWord() : Translate(GotIt));
    PopIn(GetGameObject("TrickTipImg"));
}

void TrickTipPanel::Hide() { PopOut(GetGameObject("TrickTipImg")); }

void TrickTipPanel::OnBtnClick(std::string_view btnName) {
    if (btnName == "KnowBtn" || btnName == "CloseBtn") Hide();
    if (btnName != "KnowBtn" || LevelManager::GetHeighestLevelNum() < trickyLevel) return;
    UIManager::Instance->ShowPanel<TrickInterfacePanel>();
    // onBtnClk also hides this panel while it is shown, but the Hide above has already started the
    // closing tween, so PopOut ignores the second call.
    UIManager::Instance->GetPanel<WinPanel>()->onBtnClk();
}
