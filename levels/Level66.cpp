// The board dodges every dart, unless one finger holds it while another throws. And the boy must be out of the way.

#include "interaction/LevelKit.h"
#include "interaction/TwoFrameFlip.h"

namespace {

class Level66 final : public BaseLevel {
    // In the level's own units, so that they stay on the pictures on every screen.
    static inline const Rect DartArea{{0.25f, -2.76f}, {1.32f, -0.21f}};
    static constexpr float Beat = 2.07f;

    void Bind(Fields& f) override {
        f("target", target);
        f("dart", dart);
        f("boy", boy);
        f("boy_1", boy_1);
        f("boy_2", boy_2);
        f("boyDazed", boyDazed);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) {
            // Two fingers that land together are the two-finger throw, not a tap.
            if (!IsDecided() && Input::Touches().size() < 2) StartRoutine(BoyBlocks() ? HitBoy() : Miss());
        };
        StartRoutine(TwoFrameFlip(boy_1, boy_2, 0.3f, [this] { return isHit; }));
        StartRoutine(Patrol());
    }

    Routine Patrol() {
        for (bool right = false;; right = !right) {
            boy.SetYAngle(right ? 180 : 0);
            co_await boy.TweenLocalX(right ? Beat : -Beat, 2);
        }
    }

    /// He is about to walk into the line of fire.
    bool BoyBlocks() const {
        const float x = boy.LocalPosition().x;
        return boy.YAngle() == 180 ? x > -0.83f && x < 0 : x > 0 && x < 0.86f;
    }

    void OnUpdate(float) override {
        const auto touches = Input::Touches();
        if (IsDecided() || touches.size() != 2) return;
        if (!DartArea.Contains(Object().ToLocal(Camera::ScreenToWorld(touches[1].position)))) return;
        if (BoyBlocks()) return StartRoutine(HitBoy());
        Throw({0.11f, 1.38f}, 0.5f);
        Win(Origin);
    }

    Tween Throw(Vec2 to, float seconds) const {
        dart.TweenScale(0.5f, seconds);
        return dart.TweenLocalPosition(to, seconds);
    }

    Routine Miss() {
        ClaimFailure();
        Throw({0.22f, 0.782f}, 0.4f);
        co_await target.TweenLocalX(Random::Range(0, 2) == 1 ? 1.81f : -1.73f, 0.4f);
        Fail(1, Origin);
    }

    Routine HitBoy() {
        ClaimFailure();
        isHit = true;
        Log::Debug("进入");
        After(0.1f, [this] { boy.PauseTweens(); });
        co_await Throw({0.26f, 0.14f}, 0.3f);
        // Hit, he sees stars, where a dodged dart leaves him walking on.
        boy_1.SetSprite(boyDazed);
        boy_2.SetSprite(boyDazed);
        Fail(1, Origin);
    }

    SceneObject target;
    SceneObject dart;
    SceneObject boy;
    SceneObject boy_1;
    SceneObject boy_2;
    Sprite boyDazed;
    bool isHit = false;
};

REGISTER_COMPONENT(Level66);

}  // namespace
