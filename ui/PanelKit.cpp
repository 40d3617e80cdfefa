/*
 * Holds the helpers that several panels call: translated titles, the trick mode's progress,
 * rewarded videos, and the reading and drawing of numbered tiles. They are free functions that
 * work on the objects handed to them and on the shared managers. NumberAfter and ShowSlot rest on
 * one naming scheme, a word followed directly by a slot number.
 */
#include "ui/PanelKit.h"

#include "engine/base/Parse.h"
#include "engine/canvas/Image.h"
#include "interaction/GetColor.h"
#include "services/AdService.h"
#include "ui/LoadingPanel.h"

const char* TrickModeTitle() {
    return Translate({.cn = "整蛊小柚",
                      .zh = "整蠱小柚",
                      .en = "Tricky Zuli",
                      .fr = "Taquinez Zuli",
                      .gm = "Kniffliger Zuli",
                      .in = "Zuli yang Rumit",
                      .ja = "ズリちゃんに罠を仕掛ける",
                      .ko = "까다로운주루 씨",
                      .pt = "Brincadeira com Zuli",
                      .es = "Bromear con Zuli",
                      .tk = "zor Zuli",
                      .vt = "Khó khăn Zuli"});
}

const char* ChallengeWord() {
    return Translate({.cn = "挑战",
                      .zh = "挑戰",
                      .en = "Challenge",
                      .fr = "Défi",
                      .gm = "Herausforderung",
                      .in = "Tantangan",
                      .ja = "挑戦",
                      .ko = "도전",
                      .pt = "Desafio",
                      .es = "Desafío",
                      .tk = "Meydan okumak",
                      .vt = "Thách đấu"});
}

void ShowTrickProgress(SceneObject text, SceneObject bar) {
    // Capped, so that a player past the unlocking level still sees "15/15" and a full bar.
    const int reached = std::min(LevelManager::GetHeighestLevelNum(), trickyLevel);
    text.SetText(fmt::format("{}/{}", reached, trickyLevel));
    // The cast keeps the fraction: 7 of 15 fills about 0.47, where whole numbers would give 0
    // until the end.
    bar.Get<Image>()->fillAmount = static_cast<float>(reached) / trickyLevel;
}

void WatchVideo(int index, std::function<void()> reward) {
    // With no video loaded, `reward` is dropped without being run.
    if (!AdService::IsRewardedLoadingComplete()) return UIManager::Instance->ShowPanel<LoadingPanel>();
    // The callback owns `reward`, but whatever that captures by pointer, such as a panel's `this`,
    // must still exist when the video ends.
    AdService::Instance->ShowRewardedAd(index, [reward = std::move(reward)](bool) {
        LevelManager::interstitialLevelNum = 1;
        reward();
    });
}

std::optional<int> NumberAfter(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    // Reading stops at the first character that is not a digit; where only digits follow, the
    // search finds nothing and the whole rest is taken.
    return ParseNumber<int>(name.substr(0, name.find_first_not_of("0123456789")));
}

void ShowSlot(const UIPanel& panel, int slot, SlotState state) {
    const auto part = [&](const char* name) { return panel.GetGameObject(fmt::format("{}{}", name, slot)); };
    const bool locked = state == SlotState::Locked;
    part("LevelIndex").SetOpacity(locked ? 0.45f : 1);
    part("Num").SetColor(locked ? White : GetColor::StringToColor("F4FF40"));
    // Both marks are set on each call, because a tile is used again for other pages and must lose
    // its old mark.
    part("Right").SetActive(state == SlotState::Done);
    part("Current").SetActive(state == SlotState::Current);
}

void CurrentLevelShake(SceneObject marker) {
    // Relies on angles being read as 0 to 360: a marker set to -30 reads as 330, so it goes to 30,
    // and from there back to -30.
    if (marker) marker.SetAngle(marker.Angle() > 180 ? 30 : -30);
}

Rect RectIn(SceneObject object, SceneObject frame) {
    // Read from right to left: out of the object's units into the world's, then into the frame's.
    return (frame.LocalToWorld().Inverse() * object.LocalToWorld()).Bounds(object.LocalRect());
}
