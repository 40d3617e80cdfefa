#include "ui/WinPanel.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "ui/CanvasFit.h"
#include "ui/MainPanel.h"
#include "ui/PanelKit.h"
#include "ui/SpecialLevel.h"
#include "ui/TrickInterfacePanel.h"
#include "ui/TrickTipPanel.h"

REGISTER_COMPONENT(WinPanel);

namespace {

constexpr Translations LevelsToGo{
    .cn = "还差<color=green>{0}</color>关，有新模式哦！",
    .zh = "還差<color=green>{0}</color>關，有新模式喔！",
    .en = "New mode will be unlocked after passing<color=green>{0}</color>levels!",
    .fr = "Un nouveau mode sera débloqué après avoir passé<color=green>{0}</color>niveaux!",
    .gm = "Der neue Modus wird nach<color=green>{0}</color>Leveln freigeschaltet！",
    .in = "Mode baru akan dibuka setelah level<color=green>{0}</color>！",
    .ja = "あと<color=green>{0}</color>回のレベルクリアで新しいモードをアンロック！",
    .ko = "그리고<color=green>{0}</color>회의 레벨 클리어로 새로운 모드를 잠금 해제!",
    .pt = "Um novo modo será desbloqueado após passar<color=green>{0}</color>níveis！",
    .es = "Se desbloqueará un nuevo modo después de pasar <color=green>{0}</color> niveles!",
    .tk = "<color=green>{0}</color>seviyesinden sonra yeni modun kilidi açılacak！",
    .vt = "Chế độ mới sẽ được mở khóa sau các cấp độ<color=green> {0}</color>！"};

/// The cheer, its rays and stars, in design units at scale 1: about as wide as high.
constexpr float PictureSize = 560;
/// The least room between the picture and the buttons, in design units.
constexpr float PictureGap = 40;

}  // namespace

void WinPanel::Bind(Fields& f) {
    f("Hands", Hands);
    f("Tips", Tips);
}

void WinPanel::InitCached() {
    trickPosition = GetGameObject("TrickBgImg").AnchoredPosition();
    if (!GetUIComponent<CanvasFit>("Fit")->IsTall()) return;
    // A tall phone would shrink the row of buttons to its width and leave a band empty: there they stand one above
    // the other, larger, and the picture grows into the height.
    const auto place = [this](const char* name, Vec2 position, float scale) {
        GetGameObject(name).SetAnchoredPosition(position);
        GetGameObject(name).SetScale(scale);
    };
    cheerPosition = {0, -300};
    trickPosition = {0, 610};
    place("TrickBgImg", trickPosition, 0.84f);
    place("NextLevel", {0, 450}, 1.25f);
    place("GetTipsBtn", {0, 280}, 1.25f);
    place("SpecialBtn", {0, 126}, 1.15f);
}

void WinPanel::Show() {
    const int toGo = trickyLevel - LevelManager::GetHeighestLevelNum();
    GetGameObject("TrickTipText").SetText(fmt::format(fmt::runtime(Translate(LevelsToGo)), toGo));
    GetGameObject("TrickBgImg").SetActive(toGo > 0);
    ShareRoom(toGo > 0);
    PlaceHand();
    ShowTrickProgress(GetGameObject("TrickText"), GetGameObject("TrickLevelImg"));
    SoundManager::Instance->playClip(SoundManager::LevelComplete, 1, false);
    Blink([this] { ImageShake(); });
    PopIn(GetGameObject("Cheer"), shownCheerScale);

    if (LevelManager::Instance->ShowNumber() == trickyLevel && Stored().GetInt("isFirstShow") == 0) {
        Stored().SetInt("isFirstShow", 1);
        UIManager::Instance->ShowPanel<TrickTipPanel>();
    }
}

void WinPanel::ShareRoom(bool trickShown) {
    const SceneObject cheer = GetGameObject("Cheer");
    const SceneObject trick = GetGameObject("TrickBgImg");
    // The picture grows into the room above what stands below it (the trick progress while it is shown, else the
    // buttons) as far as the width lets it, and what is still spare goes above and below the whole, so that the
    // picture and the rest close up.
    const Vec2 room = GetGameObject("Fit").LocalRect().Size();
    const float top = cheerPosition.y + cheerScale * PictureSize / 2;
    const SceneObject next = GetGameObject("NextLevel");
    const float buttonsTop = std::max(next.AnchoredPosition().y, GetGameObject("GetTipsBtn").AnchoredPosition().y) +
                             next.Scale().y * next.LocalRect().Size().y / 2;
    const float trickTop = trickPosition.y + trick.Scale().y * trick.LocalRect().Size().y / 2;
    const float height = room.y + top - (trickShown ? trickTop : buttonsTop) - PictureGap;
    const float widest = std::max(cheerScale, std::min(1.2f, 0.95f * room.x / PictureSize));
    const float scale = std::clamp(height / PictureSize, cheerScale, widest);
    const float spare = std::max(0.f, height - scale * PictureSize) / 2;
    shownCheerScale = scale;
    cheer.SetAnchoredPosition({cheerPosition.x, top - spare - scale * PictureSize / 2});
    GetGameObject("Buttons").SetAnchoredPosition({0, spare});
    trick.SetAnchoredPosition({trickPosition.x, trickPosition.y + spare});
}

void WinPanel::PlaceHand() const {
    const SceneObject next = GetGameObject("NextLevel");
    const SceneObject tips = GetGameObject("GetTipsBtn");
    const SceneObject hand = GetGameObject("Hands");
    if (std::abs(next.LocalPosition().x - tips.LocalPosition().x) < 1) {
        // Stacked, below or above it stands another button: the hand points from the side, within the row.
        hand.SetAnchoredPosition({165, -13});
        hand.SetScale(0.8f);
    } else if (next.LocalPosition().x < tips.LocalPosition().x) {
        // On the left, the gift's button lies at its inner corner: the hand turns to point from the outer one.
        hand.SetAnchoredPosition({-105, -72});
        hand.SetScale({-1, 1});
    } else {
        hand.SetAnchoredPosition({105, -72});
        hand.SetScale(1);
    }
}

void WinPanel::Hide() {
    SoundManager::Instance->stopClip(SoundManager::LevelComplete);
    CancelInvoke();
    UIPanel::Hide();
}

void WinPanel::OnBtnClick(std::string_view btnName) {
    if (btnName == "NextLevel") {
        onBtnClk();
    } else if (btnName == "GetTipsBtn") {
        WatchVideo(1, [this] {
            UIManager::Instance->GetPanel<MainPanel>()->EarnTip();
            NextLevel();
        });
    } else if (btnName == "SpecialBtn") {
        SpecialLevel::Open(SpecialLevel::FromWinPanel);
    }
}

void WinPanel::onBtnClk() {
    NextLevel();
    if (UIManager::Instance->IsShown<TrickTipPanel>()) UIManager::Instance->HidePanel<TrickTipPanel>();
}

void WinPanel::NextLevel() {
    const int won = LevelManager::Instance->ShowNumber();
    if (won >= LevelManager::FirstTrickPosition && won <= LevelManager::LastTrickPosition) {
        TrickInterfacePanel::HighLevel();
    }
    LevelManager::Instance->NextLevel();
    StateManager::Set(GameState::Playing);
    Hide();
}

void WinPanel::ImageShake() {
    const int frame = isChange ? 0 : 1;
    GetGameObject("Hands").SetSprite(Hands.at(frame));
    GetGameObject("GetTipsBtn").SetSprite(Tips.at(frame));
    isChange = !isChange;
}
