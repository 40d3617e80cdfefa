// The log is too short to bridge the gap, and drops when stepped on. Two fingers stretch it.

#include "interaction/Gestures.h"
#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level51 final : public PlatformerHero {
    void Bind(Fields& f) override {
        PlatformerHero::Bind(f);
        f("_bridge", _bridge);
        f("_bridge_1", _bridge_1);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.9f}},
                          .narrow = {0.82f, {0, -0.9f}},
                          .wide = Fit::At({0, 0.5f}),
                          .samsung = HeroSamsungFit});
    }

    void OnPhysicsStep(float dt) override {
        if (const auto wider = spread.Step()) {
            const Vec2 scale = _bridge.Scale();
            _bridge.SetScale({std::clamp(scale.x + *wider / MoveSpeed * dt, 0.36f, 1.2f), scale.y});
        }
        StepHero();
    }

    void ColliderEvent(SceneObject hero, SceneObject other) override {
        PlatformerHero::ColliderEvent(hero, other);
        if (other.Name() != "Bridge_1" || _bridge.Scale().x >= 1) return;
        for (const SceneObject part : {other, _bridge_1}) part.Get<RigidBody>()->type = BodyType::Dynamic;
    }

    void Fall() override {
        if (IsDecided()) return;
        Splash();
        PlatformerHero::Fall();
    }

    // The tick stands on the stretched log, the answer, rather than at the world's middle, which the fit leaves in the
    // sky on a tall phone.
    void Arrive() override {
        const Vec2 onTheLog = _bridge.Child(0).ToWorld({1.6f, 0.62f});
        Win(onTheLog);
        Cheer(Object().Child(goal), onTheLog);
    }

    SceneObject _bridge;
    SceneObject _bridge_1;
    TwoFingerSpread spread{.target = "Bridge_1"};
};

REGISTER_COMPONENT(Level51);

}  // namespace
