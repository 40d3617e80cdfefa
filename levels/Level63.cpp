// No tool in her hands scares the burglar. The hammer knocks the loose air conditioner down on him.

#include "core/StateManager.h"
#include "engine/physics/RigidBody.h"
#include "interaction/LevelKit.h"

namespace {

// Sends the burglar towards the girl on a ten-second walk and lets collisions decide what happens.
// Reaching her loses, a tool given to her only changes her pose, and a tool brought to the air
// conditioner makes it drop, which wins if it then meets the burglar.
class Level63 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("_player", _player);
        f("_playerFear", _playerFear);
        f("_coma", _coma);
        f("_enemy", _enemy);
        f("_hammer", _hammer);
        f("_drill", _drill);
        f("_win", _win);
        f("_chassisRb", _chassisRb);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.7f}}, .narrow = 0.8f, .wide = {1.1f, {0, 0.7f}}});
    }

    void OnStart() override {
        _chassisRb->Object().TweenAngle(-6, 0.25f).SetEase(Ease::OutBounce).SetLoops(Forever, LoopType::Yoyo);
        _enemy.TweenPosition(_player.Position(), 10);
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            if (IsDecided()) return;
            // Here the air conditioner was hit: by the burglar it ends the level, by anything else
            // it is struck loose.
            if (own != _player) return other == _enemy ? KnockOut() : StartRoutine(Strike(other));
            if (other == _enemy) return Fail(0.5f, Origin);
            other.Hide();
            Pose(other.Name() == "Hammer" ? _hammer : _drill);
        };
    }

    // The walk is a tween, so it has to be held by hand while the game is not playing.
    void OnUpdate(float) override { StateManager::IsPlaying() ? _enemy.ResumeTweens() : _enemy.PauseTweens(); }

    // Shows one pose and hides the other three, so two never overlap.
    void Pose(SceneObject shown) const {
        for (const SceneObject pose : {_playerFear, _hammer, _drill, _win}) pose.SetActive(pose == shown);
    }

    Routine Strike(SceneObject hammer) {
        Enable<DragController>(hammer, false);
        Enable<Collider>(hammer, false);
        // Set at a fixed spot and tilted back, so the blow looks the same wherever the finger
        // brought it.
        hammer.SetLocalPosition({0.91f, 1.45f});
        hammer.SetAngle(-40);
        co_await hammer.TweenAngle(0, 0.1f);
        // The rocking loops forever and would keep turning the body as it falls.
        _chassisRb->Object().PauseTweens();
        _chassisRb->type = BodyType::Dynamic;
        hammer.TweenAlpha(0, 0.5f);
    }

    void KnockOut() {
        // Only x is taken over, so he lies at the height the scene gives.
        _coma.SetX(_enemy.Position().x);
        Swap(_enemy, _coma);
        _chassisRb->Object().Hide();
        Pose(_win);
        Win(_player.Position() + Vec2{1, 0});
    }

    SceneObject _player;
    SceneObject _playerFear;
    SceneObject _coma;
    SceneObject _enemy;
    SceneObject _hammer;
    SceneObject _drill;
    SceneObject _win;
    Ref<RigidBody> _chassisRb;
};

REGISTER_COMPONENT(Level63);

}  // namespace
