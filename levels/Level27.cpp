// The key to the gift lies behind it. Once it is unlocked, two fingers pull its halves apart.

#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

class Level27 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("BoxRoot", BoxRoot);
        f("LeftRoot", LeftRoot);
        f("RightRoot", RightRoot);
        f("LeftLimit", LeftLimit);
        f("RightLimit", RightLimit);
        f("DownLimit", DownLimit);
        f("UpLimit", UpLimit);
        f("teddy", teddy);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.8f, .keepWidth = true, .reach = 2.05f}); }

    void OnStart() override {
        slide.xLimits = {LeftLimit, RightLimit};
        slide.yLimits = {DownLimit, UpLimit};
        SlideHappen += [this](SceneObject) { slide.Move(BoxRoot); };
        DragHappen += [this](SceneObject key) { TakeKey(key); };
        ColliderHappen += [this](SceneObject key, SceneObject) { StartRoutine(Unlock(key)); };
        HoldHappen += [this](SceneObject) { isHold = true; };
    }

    void TakeKey(SceneObject key) {
        if (key.Get<ColliderController>()) return;
        key.SetSortingOrder(1);
        key.Add<ColliderController>()->target = {BoxRoot};
        // A key that still touches the box must meet it anew, or it would never turn.
        Enable<Collider>(key, false);
        After(0.05f, [key] { Enable<Collider>(key, true); });
    }

    Routine Unlock(SceneObject key) {
        unlocked = true;
        Enable<DragController>(key, false);
        Enable<Collider>(key, false);
        key.SetParent(BoxRoot);
        co_await key.TweenLocalPosition({0, 0.7f}, 0.2f);
        co_await key.TweenAngle(key.Angle() + 5, 0.25f).SetLoops(4, LoopType::Yoyo);
        key.TweenAlpha(0, 0.5f);
        BoxRoot.Child(1).Show();
        co_await BoxRoot.Child(0).TweenAlpha(0, 0.5f);
        BoxRoot.Child(0).Hide();
    }

    SceneObject Lock() const { return BoxRoot.Child(0); }

    Routine Rattle() {
        for (const float angle : {12.f, -10.f, 6.f, 0.f}) co_await Lock().TweenAngle(angle, 0.06f);
    }

    void OnUpdate(float dt) override {
        slide.Update();
        if (Input::PointerUp()) isHold = false;
        const auto touches = Input::Touches();
        if (HasWon() || touches.size() != 2) return;

        const float deltaX = std::abs(touches[0].position.x - touches[1].position.x);
        if (touches[1].phase == TouchPhase::Began) {
            _startX = deltaX;
            // Pulled at while still locked, the lock rattles: that is what holds it shut.
            if (!unlocked) StartRoutine(Rattle());
        }
        const float amount = (deltaX - _startX) * 750 / Screen::Size().x;
        _startX = Lerp(_startX, deltaX, dt * 20);
        if (!isHold) return;

        const float opening = std::clamp(RightRoot.LocalPosition().x + amount * dt * 0.2f, 0.f, 0.7f);
        LeftRoot.SetLocalX(-opening);
        RightRoot.SetLocalX(opening);
        if (opening > 0.6f && ClaimWin()) {
            // The teddy jumps out onto the right half's lid, clear of the tick in the gap.
            teddy.TweenLocalPosition({1.24f, 1.86f}, 0.45f).SetEase(Ease::OutBack);
            Win(LeftRoot.Parent().Position());
        }
    }

    SceneObject BoxRoot;
    SceneObject LeftRoot;
    SceneObject RightRoot;
    float LeftLimit = 0;
    float RightLimit = 0;
    float DownLimit = 0;
    float UpLimit = 0;
    SceneObject teddy;
    SlideMove slide{.normalise = SlideMove::Normalise::ByHeight};
    bool isHold = false;
    bool unlocked = false;
    float _startX = 0;  ///< Trails the distance between the fingers.
};

REGISTER_COMPONENT(Level27);

}  // namespace
