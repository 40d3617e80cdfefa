// The chicken leg lies in the lowest of three buckets. Lift the other two off, turn the phone over, and it slides out.

#include <algorithm>

#include "interaction/LevelKit.h"

namespace {

class Level26 final : public BaseLevel {
    enum GirlFrame { Wondering, Amazed, Fed };
    static constexpr int CarriedOrder = 10;
    /// Where buckets are put down, and how far out they still fit on the narrowest screen.
    static constexpr Vec2 FloorCorner{1.4f, -2.6f};
    static constexpr float HighestFood = 2.2f;

    void Bind(Fields& f) override {
        f("food", food);
        f("red", red);
        f("blue", blue);
        f("smell", smell);
        f("girl", girl);
        f("hand", hand);
    }

    // On a tablet the kitchen is drawn larger and lower, so that bare floor does not take a third of the screen.
    void OnCreate() override { ScreenFit(*this, {.wide = {1.2f, {0, -0.3f}}}); }

    void OnStart() override {
        DragHappen += [this](SceneObject bucket) { DragEvent(bucket); };
        ClickHappen += [this](SceneObject) { Serve(); };
    }

    void OnUpdate(float) override {
        if (carried && !Input::PointerHeld()) PutDown();
        if (isWin) return;
        if (isDrag) RejectTaps();
        if (isRed && isBlue && Input::IsUpsideDown()) CorrectOperate();
    }

    void DragEvent(SceneObject bucket) {
        isDrag = true;
        if (bucket != red && bucket != blue) return;
        // A tap leaves a bucket in the stack.
        const Vec2 home = bucket.Get<DragController>()->startPos;
        if (Distance(bucket.Position(), home) < 0.1f) return;
        if (bucket == blue && !isBlue && !isRed) DropRedTo(home);
        (bucket == red ? isRed : isBlue) = true;
        smell.SetActive(isRed && isBlue && !isWin);
        carried = bucket;
        carried.StopTweens();
        carried.SetSortingOrder(CarriedOrder);
    }

    void DropRedTo(Vec2 place) {
        red.Get<DragController>()->startPos = place;
        red.TweenPosition(place, 0.3f).SetEase(Ease::InQuad);
    }

    void PutDown() {
        const float x = std::clamp(carried.LocalPosition().x, -FloorCorner.x, FloorCorner.x);
        carried.TweenLocalPosition({x, FloorCorner.y}, 0.5f).SetEase(Ease::OutBounce);
        carried = {};
    }

    void RejectTaps() {
        const auto touches = Input::Touches();
        if (touches.size() != 1 || touches[0].phase == TouchPhase::Stationary) return;
        if (touches[0].phase == TouchPhase::Ended && isDown) ShowWrong();
        isDown = touches[0].phase == TouchPhase::Began;
    }

    void CorrectOperate() {
        isWin = true;
        smell.Hide();
        ShowOnly(girl, Amazed);
        food.SetParent(Object());
        Enable<Collider>(food, true);
        food.TweenLocalY(std::min(food.LocalPosition().y + 2, HighestFood), 1.5f);
    }

    void Serve() {
        ShowOnly(girl, Fed);
        food.TweenPosition(hand.Position(), 0.3f);
        Win();
    }

    SceneObject food;
    SceneObject red;
    SceneObject blue;
    SceneObject smell;
    SceneObject girl;
    SceneObject hand;

    SceneObject carried;
    bool isRed = false;
    bool isBlue = false;
    bool isDrag = false;
    bool isDown = false;  ///< The finger has not moved since it came down.
    bool isWin = false;   ///< The chicken leg is out.
};

REGISTER_COMPONENT(Level26);

}  // namespace
