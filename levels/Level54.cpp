// Ice blocks the way to school. A finger kept on the wood warms it until it burns, and the ice melts.

#include <utility>

#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level54 final : public PlatformerHero {
    void Bind(Fields& f) override {
        PlatformerHero::Bind(f);
        f("_fire", _fire);
        f("_ice", _ice);
        f("_ice_1", _ice_1);
        f("hole", hole);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.6f}},
                          .narrow = {0.82f, {0, -0.9f}},
                          .wide = {1.3f, {0, 1.3f}},
                          .samsung = HeroSamsungFit});
    }

    void HoldEvent(SceneObject button) override {
        if (!HasFailed()) PlatformerHero::HoldEvent(button);
    }

    void OnPhysicsStep(float dt) override {
        if (!isBurning) MakeFire(dt);
        SettleLog();
        StepHero();
    }

    void MakeFire(float dt) {
        const float before = std::exchange(_temperatureTime, 0);
        if (!Input::PointerHeld() || !PointsAt("Wood")) return;
        _temperatureTime = before + dt;
        if (before <= 0.4f && _temperatureTime > 0.4f) Phone::Vibrate();
        if (before > 0.9f) StartRoutine(Burn());
    }

    Routine Burn() {
        isBurning = true;
        co_await _fire.TweenScale(0.75f, 0.5f);
        _ice_1.Hide();
        co_await _ice.TweenAlpha(0, 1);
        _ice.Hide();
        _fire.Parent().Get<RigidBody>()->type = BodyType::Dynamic;
    }

    // The burnt log comes to rest on the path, not through it; she walks past in front of it.
    void SettleLog() const {
        const SceneObject log = _fire.Parent();
        const auto body = log.Get<RigidBody>();
        if (body->type != BodyType::Dynamic || log.LocalPosition().y > LogRestY) return;
        body->Stop();
        body->type = BodyType::Kinematic;
        log.SetLocalY(LogRestY);
    }

    void ColliderEvent(SceneObject hero, SceneObject other) override {
        PlatformerHero::ColliderEvent(hero, other);
        if (other == _ice_1 && !IsDecided()) Fall();
        if (other == _ice && ClaimFailure()) StartRoutine(Slip(hero));
    }

    // The snow gives way under her, and she drops behind the ground into the water below. The drop is measured from
    // where she stands, so that on no screen does she rise first.
    Routine Slip(SceneObject hero) {
        player->simulated = false;
        hole.SetLocalX(hero.LocalPosition().x);
        hole.Show();
        co_await hero.TweenLocalY(hero.LocalPosition().y - 0.2f, 0.5f);
        hero.SetSortingOrder(4);
        co_await hero.TweenLocalY(-6.4f, 0.5f);
        Fall();
    }

    // The tick stands over the fire that melted the ice, where the log has come to rest, rather than at the world's
    // middle, which is the fire itself on a short phone and empty sky on a tall one.
    void Arrive() override {
        const Vec2 overTheFire = Object().ToWorld({_fire.Parent().LocalPosition().x, LogRestY + 1.35f});
        Win(overTheFire);
        Cheer(Object().Child(goal), overTheFire);
    }

    static constexpr float LogRestY = -1.15f;

    SceneObject _fire;
    SceneObject _ice;
    SceneObject _ice_1;
    SceneObject hole;
    float _temperatureTime = 0;
    bool isBurning = false;
};

REGISTER_COMPONENT(Level54);

}  // namespace
