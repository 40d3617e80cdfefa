// No jump beats the record. Three taps break the board that it is written on.

#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level58 final : public PlatformerHero {
    void Bind(Fields& f) override {
        PlatformerHero::Bind(f);
        f("_bullBroke", _bullBroke);
        f("_bulletin", _bulletin);
        f("_jumNum", _jumNum);
        f("_startPos", _startPos);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {0.8f, {0, 0.2f}},
                          .narrow = {0.82f, {0, -0.4f}},
                          .wide = {0.8f, {0, 0.3f}},
                          .samsung = HeroSamsungFit});
    }

    void OnStart() override {
        PlatformerHero::OnStart();
        ClickHappen += [this](SceneObject) { Knock(); };
    }

    void OnPhysicsStep(float) override {}
    void OnUpdate(float) override { StepHero(); }

    void ColliderEvent(SceneObject hero, SceneObject) override {
        if (IsDecided()) return;
        _jumNum.SetText(fmt::format("{:.1f}M", std::max(0.f, hero.Position().x - _startPos)));
        Fail(0.5f, Mark);
    }

    void Knock() {
        _bulletin.TweenShake({0.06f, 0}, 0.3f, 20);
        if (++_num != 3 || IsDecided()) return;
        Swap(_bulletin, _bullBroke);
        // Beside the star on the broken record, on every screen, rather than at a point of the world that the fit
        // leaves in the sky on a tall phone.
        Win(_bullBroke.ToWorld({0.8f, 2.85f}));
    }

    SceneObject _bullBroke;
    SceneObject _bulletin;
    SceneObject _jumNum;
    float _startPos = 0;
    static constexpr Vec2 Mark{1.5f, 1.5f};
    int _num = 0;
};

REGISTER_COMPONENT(Level58);

}  // namespace
