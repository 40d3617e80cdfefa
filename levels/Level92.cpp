// Neither drum nor daylight wakes her for long. Three blows on the roof let the rain in, and that does.

#include "interaction/LevelKit.h"
#include "interaction/Wobble.h"

namespace {

// Makes the hammer swing by itself once it is dragged against the cat, the drum or the ceiling.
// Each blow goes through Swing, which takes the hammer from the finger; Recoil then gives it back
// and shows the startled look for a moment. Blows on the ceiling advance ceilingNum through the
// damage sprites, and the last one ends in Win instead of Recoil. The curtain and a tap on the
// sleeper change only how things look.
class Level92 final : public BaseLevel {
    static constexpr float HammerScale = 0.75f;
    static constexpr float SwingTime = 0.5f;
    static constexpr float Upwards = 1;
    static constexpr float Downwards = -1;

    void Bind(Fields& f) override {
        f("_player", _player);
        f("_playerWakeUp", _playerWakeUp);
        f("_cat", _cat);
        f("_catAngry", _catAngry);
        f("_curtain", _curtain);
        f("_ceiling", _ceiling);
        f("_rain", _rain);
        f("_brakeCeiling", _brakeCeiling);
        f("_curtainOpen", _curtainOpen);
        f("_playerWakeUp_1", _playerWakeUp_1);
        f("hammer", hammer);
        f("bump", bump);
    }

    void OnCreate() override {
        const Fit raised{1, {0, 0.7f}};
        ScreenFit(*this, {.normal = raised, .narrow = 0.8f, .wide = raised});
    }

    void OnStart() override {
        SlideHappen += [this](SceneObject) { _curtain.SetSprite(_curtainOpen); };
        ColliderHappen += [this](SceneObject, SceneObject target) { ColliderHappenEvent(target); };
        ClickHappen += [this](SceneObject) { Snuggle(); };
    }

    // A shake does not wake her: she only burrows deeper.
    void Snuggle() {
        if (!IsDecided()) snuggle.Start([this] { return _player.TweenAngle(4, 0.15f); });
    }

    void ColliderHappenEvent(SceneObject target) {
        // What the hammer brushes while it swings or glides home is no blow.
        if (!hammer.Get<DragController>()->isSelected) return;
        if (target.Name() == "Cat") StartRoutine(Startle(target, _cat, _catAngry));
        if (target.Name() == "Drum") StartRoutine(Startle(target, _player, _playerWakeUp));
        if (target.Name() == "Ceiling") StartRoutine(BreakRoof(target));
    }

    Routine Startle(SceneObject target, SceneObject calm, SceneObject startled) {
        co_await Swing(target, Downwards);
        co_await Recoil(calm, startled);
    }

    Routine BreakRoof(SceneObject roof) {
        co_await Swing(roof, Upwards);
        // The first blow shows sprite 0 and leaves ceilingNum at 1. With three sprites, blows one
        // and two recoil and the third makes it 3, which ends the level. The number of bound
        // sprites thus sets how many blows are needed.
        _ceiling.SetSprite(_brakeCeiling.at(ceilingNum++));
        if (ceilingNum < std::ssize(_brakeCeiling)) {
            co_await Recoil(_player, _playerWakeUp);
            co_return;
        }
        _player.SetSprite(_playerWakeUp_1);
        _rain.Show();
        // Without Recoil, the hammer stays out of the finger's reach while it fades.
        hammer.TweenOpacity(0, SwingTime);
        Win(Origin);
    }

    /// The hammer leaves the finger and lands on the target's pivot.
    Routine Swing(SceneObject target, float direction) {
        // Cleared at once, so that ColliderHappenEvent ignores whatever the hammer touches on its
        // way.
        hammer.Get<DragController>()->isSelected = false;
        Enable<DragController>(hammer, false);
        // Recoil allows dragging before its glide home is over, so that glide or turn may still be
        // running.
        hammer.StopTweens();
        // The sign mirrors the whole blow. Upwards, the hammer stops 0.65 below the pivot and
        // turns from 45 to -30; downwards, it stops 0.65 above and turns from -45 to 30.
        hammer.SetScale({HammerScale, HammerScale * direction});
        hammer.SetAngle(45 * direction);
        hammer.TweenLocalPosition(target.LocalPosition() + Vec2{0.2f, -0.65f * direction}, SwingTime);
        // As long as the move above, so the hammer has arrived when the bump appears.
        co_await hammer.TweenAngle(-30 * direction, SwingTime);
        bump.SetPosition(target.Position());
        bump.SetAlpha(1);
        bump.TweenAlpha(0, SwingTime).SetEase(Ease::InQuad);
    }

    Routine Recoil(SceneObject calm, SceneObject startled) {
        Swap(calm, startled);
        Enable<DragController>(hammer, true);
        hammer.Get<DragController>()->BackToStartPos();
        hammer.TweenAngle(0, SwingTime);
        co_await Wait(SwingTime);
        // The calm look returns after half a second, about when the hammer is level again.
        Swap(startled, calm);
    }

    SceneObject _player, _playerWakeUp;
    SceneObject _cat, _catAngry;
    SceneObject _curtain, _ceiling, _rain;
    std::vector<Sprite> _brakeCeiling;
    Sprite _curtainOpen, _playerWakeUp_1;
    SceneObject hammer, bump;
    // Blows landed on the roof so far, and so the index of the next sprite.
    int ceilingNum = 0;
    Wobble snuggle;
};

REGISTER_COMPONENT(Level92);

}  // namespace
