/*
 * Small recognisers that keep their progress in their own fields between calls. Three read the
 * input themselves when stepped; the tap streak is told of its taps and only counts time.
 */
#include "interaction/Gestures.h"

#include <utility>

#include "engine/base/Log.h"
#include "interaction/PointRaycast.h"

std::optional<float> TwoFingerSpread::Step() {
    const auto touches = Input::Touches();
    if (touches.size() < 2) return std::nullopt;
    const Vec2 first = touches[0].position;
    const Vec2 second = touches[1].position;
    // Taken even if both miss: a finger that reaches the target later must not be measured against an older gesture.
    if (touches[1].phase == TouchPhase::Began) _lastDistance = Distance(first, second);
    if (bothMustHit && !(PointRaycast(first) && PointRaycast(second))) return std::nullopt;
    if (!PointsAt(target, first) && !PointsAt(target, second)) return std::nullopt;
    // Fingers that came down 200 pixels apart give 60 at a distance of 260, and -60 at 140.
    return Distance(first, second) - _lastDistance;
}

bool PictureTap::Step(SceneObject picture) {
    if (Input::PointerDown()) {
        pressedAt = Input::PointerWorld();
        pressed = picture.LocalRect().Contains(picture.ToLocal(pressedAt));
    }
    // The exchange runs only on a release, so the press is remembered until then and used once.
    return Input::PointerUp() && std::exchange(pressed, false) && Distance(Input::PointerWorld(), pressedAt) < slack;
}

bool RubDetector::Step() {
    constexpr float Jerk = 20;
    constexpr int RubsNeeded = 11;
    if (Input::PointerUp()) rubs = 0;
    if (!Input::PointerHeld() || !PointsAt(target)) return false;

    const Vec2 movement = Input::Touches().front().delta;
    // Compares whole movements: 12 pixels right and then 12 left differ by 24 and count, while a
    // steady 30 does not.
    const bool rubbed = Distance(movement, lastMovement) > Jerk;
    lastMovement = movement;
    if (!rubbed) return false;
    Log::Debug("能行");
    return ++rubs >= RubsNeeded;
}

bool TapStreak::Tap() {
    // Every tap refills the window, so it limits the gap between taps, not the whole streak.
    clickTime = Window;
    return ++clickNum == taps;
}

void TapStreak::Step(float dt) {
    if (!IsRunning()) return;
    clickTime -= dt;
    if (clickTime <= 0) clickNum = 0;
}
