/*
 * Marks a point of the world with a tick or a cross on the canvas and keeps it there while the
 * level moves. Showing a mark stores the point in the level's own coordinates and starts sound,
 * haptic and tweens; the late update turns the stored point back into a canvas position.
 */
#include "ui/InfoPanel.h"

#include "core/LevelManager.h"
#include "core/SoundManager.h"
#include "engine/scene/Templates.h"
#include "interaction/GetUIPos.h"
#include "services/VibratorManager.h"

REGISTER_COMPONENT(InfoPanel);

namespace {

/// A screen that shrinks or grows the level does the same to its marks, so that they cover as much of the art
/// everywhere.
float LevelScale() {
    // Only the size counts, so a level flipped by a negative scale still gives a positive factor;
    // without a level it is 1.
    const SceneObject level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel : SceneObject{};
    return level ? std::abs(level.Scale().y) : 1.f;
}

/// Returns the mark's fade.
Tween PlaceMark(SceneObject mark, Vec2 worldPos, SoundManager::Index sound, HapticKind haptic) {
    // In a level scaled to 0.8 the mark grows from 0.4 to 0.8.
    const float full = LevelScale();
    // A second press within 0.8 seconds reuses the mark, so the earlier fade must not run on into
    // the new one.
    mark.StopTweens();
    mark.SetAnchoredPosition(GetUIPos::WorldToCanvas(worldPos));
    SoundManager::Instance->playClip(sound, 1, false);
    VibratorManager::Trigger(haptic);
    mark.Show();
    mark.SetScale(0.5f * full);
    mark.SetColor({1, 1, 1, 0.6f});
    mark.TweenScale(full, 0.8f);
    return mark.TweenAlpha(1, 0.8f);
}

}  // namespace

void InfoPanel::Bind(Fields& f) {
    f("Right", Right);
    f("Wrong", Wrong);
}

void InfoPanel::ShowRight(Vec2 worldPos) {
    rightPin = PinAt(worldPos);
    PlaceMark(Right, worldPos, SoundManager::Right, HapticKind::Success);
}

void InfoPanel::ShowWrong(Vec2 worldPos) {
    ++crossesShown;
    wrongPin = PinAt(worldPos);
    PlaceMark(Wrong, worldPos, SoundManager::Wrong, HapticKind::Failure).OnComplete([this] { Wrong.Hide(); });
}

void InfoPanel::OnLateUpdate() {
    Follow(Right, rightPin);
    Follow(Wrong, wrongPin);
}

InfoPanel::Pin InfoPanel::PinAt(Vec2 worldPos) {
    const SceneObject level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel : SceneObject{};
    // Without a level the pin stays empty, and Follow leaves the mark where it was first put.
    return level ? Pin{level, level.ToLocal(worldPos)} : Pin{};
}

void InfoPanel::Follow(SceneObject mark, const Pin& pin) {
    if (!mark.IsActive() || !pin.level || pin.level.IsDestroyed()) return;
    mark.SetAnchoredPosition(GetUIPos::WorldToCanvas(pin.level.ToWorld(pin.local)));
}
