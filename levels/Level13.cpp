// The mosquito dodges every tap. A finger held still is the bait, and a second finger swats it while it drinks.

#include <array>

#include "interaction/Flinch.h"
#include "interaction/LevelKit.h"

namespace {

class Level13 final : public BaseLevel {
    /// Entries of `sprite`; flying and sucking have two each.
    enum Frame { FlyingRight = 0, FlyingLeft = 2, Sucking = 4, Dead = 6 };
    static constexpr std::array<Vec2, 5> RangeNums{
        {{1.38f, 3.1f}, {-1.07f, -1.67f}, {1.02f, -1.59f}, {-2.19f, 1.2f}, {-2.13f, 3.71f}}};
    static constexpr float SwatReach = 2;
    static constexpr float SuckAfter = 0.8f;
    static constexpr float FloorY = -2.6f;

    void Bind(Fields& f) override {
        f("sprite", sprite);
        f("skeeter", skeeter);
        f("girl", girl);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { Flee(); };
    }

    void OnUpdate(float dt) override {
        if (HasWon()) return;
        if (suckTime <= SuckAfter) Flap(dt);
        if (Input::PointerHeld()) mouseFrame += dt;
        if (Input::PointerUp()) LoseBait();

        const auto touches = Input::Touches();
        if (touches.size() == 1 && touches[0].phase != TouchPhase::Ended) Bait(touches[0], dt);
        if (touches.size() == 2 && touches[1].phase == TouchPhase::Began) Swat(touches[1]);
        // A finger on her only makes her flinch: it may be resting there as the bait.
        for (const Touch& finger : touches) {
            if (finger.phase == TouchPhase::Began && PointRaycast(finger.position) == girl) flinch.Start(girl);
        }
    }

    bool IsClap() const { return mouseFrame > 1; }

    int RandomAllNum() { return countNum = countNum > 0 ? countNum - 1 : 4; }

    void Flee() {
        Log::Debug("{}", skeeter.Name());
        skeeter.StopTweens();
        skeeter.SetLocalPosition(RangeNums[RandomAllNum()]);
    }

    void Flap(float dt) {
        interval += dt;
        if (interval > 0.3f) {
            interval = 0;
            wingsDown = !wingsDown;
        }
        skeeter.SetSprite(sprite.at(flying + wingsDown));
        skeeter.SetFlipX(false);
    }

    void LoseBait() {
        timeCount = suckTime = 0;
        bloodSuck = false;
    }

    void Bait(const Touch& finger, float dt) {
        // After the first second it waits whenever the finger moves.
        bloodSuck = finger.phase == TouchPhase::Stationary || (bloodSuck && !IsClap());
        if (!bloodSuck) return;
        timeCount += dt;
        if (timeCount <= 0.1f) return;

        const Vec2 bait = Camera::ScreenToWorld(finger.position);
        const bool onRight = skeeter.Position().x > bait.x;
        flying = onRight ? FlyingLeft : FlyingRight;
        skeeter.SetScale(0.85f);
        skeeter.TweenPosition(bait + Vec2{onRight ? 0.85f : -0.85f, 0.85f}, 0.5f);

        suckTime += dt;
        if (suckTime <= SuckAfter) return;
        skeeter.SetSprite(sprite.at(Sucking + (suckTime > 1.6f)));
        skeeter.SetFlipX(!onRight);
        if (suckTime > 2.3f) suckTime = SuckAfter + dt;
    }

    void Swat(const Touch& finger) {
        const float distance = Distance(Camera::ScreenToWorld(finger.position), skeeter.Position());
        Log::Debug("{}", distance);
        if (!IsClap() || distance >= SwatReach) return;
        Log::Debug("成功");
        skeeter.SetSprite(sprite.at(Dead));
        Win(skeeter.Position());
        skeeter.TweenLocalY(FloorY, 0.6f).SetEase(Ease::OutBounce);
    }

    std::vector<Sprite> sprite;
    SceneObject skeeter;
    SceneObject girl;
    Flinch flinch;
    Frame flying = FlyingRight;
    bool wingsDown = false;
    float interval = 0;
    int countNum = 4;
    bool bloodSuck = false;
    float mouseFrame = 0;  ///< How long a finger has been down, over all presses.
    float timeCount = 0;   ///< How long the bait has been still.
    float suckTime = 0;
};

REGISTER_COMPONENT(Level13);

}  // namespace
