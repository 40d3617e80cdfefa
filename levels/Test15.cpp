// A gentler Level15: the cat and the ball need each have touched the girl only once, at any time.

#include "levels/CatAndBall.h"

namespace {

class Test15 final : public CatAndBall {
    void OnUpdate(float) override {
        CheckVictory();
        if (HasWon()) return;
        if (!isAwake && HasBallMoved() && !ball.Get<DragController>()->isSelected) {
            isAwake = true;
            WakeCat();
        }
        if (Input::PointerDown()) {
            if (PointsAt(ball.Name())) isHitBall = true;
            if (PointsAt(sleepCat.Name())) isHitBall = false;
        }
        if (Input::PointerUp() && isHitBall && PointRaycast()) Pounce();
    }

    bool isAwake = false;
    bool isHitBall = false;
};

REGISTER_COMPONENT(Test15);

}  // namespace
