// A healthy breakfast is the egg, the greens and the bacon, and nothing else in the pan.

#include "interaction/LevelKit.h"

namespace {

// Moves each touched food into the pan and counts it on arrival. Every contact starts its own Cook
// routine, so several may overlap while sharing count and healthy.
class Level32 final : public BaseLevel {
    void Bind(Fields& f) override { f("Pan", Pan); }

    void OnCreate() override { ScreenFit(*this, {.keepWidth = true}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject, SceneObject food) { StartRoutine(Cook(food)); };
    }

    Routine Cook(SceneObject food) {
        const std::string name = food.Name();
        const SceneObject place = Pan.Child(name == "egg" ? "cookEgg" : name + "Pos");
        // Both go off before the first wait, or another contact could count the same food twice.
        Enable<DragController>(food, false);
        Enable<Collider>(food, false);
        co_await food.TweenPosition(place.Position(), 0.5f);
        if (name == "egg") {
            co_await food.TweenAngle(-30, 0.4f);
            co_await food.TweenAngle(60, 0.25f);
            co_await food.TweenAlpha(0, 0.25f);
            Swap(food, place);
        }

        ++count;
        if (name == "egg" || name == "vegetable" || name == "bacon") ++healthy;
        const Vec2 mark = Pan.Position() + Vec2{1, 0};
        // With a wrong food among the first three, healthy is at most 2 here, and play goes on
        // until the sixth fails.
        if (count == 3 && healthy == 3) Win(mark);
        if (count == 6) Fail(1, mark);
    }

    SceneObject Pan;
    int count = 0;
    int healthy = 0;
};

REGISTER_COMPONENT(Level32);

}  // namespace
