// Hitting the big cockroach only makes it bigger. Pinched small, it is no match for the slipper.

#include "interaction/LevelKit.h"

namespace {

// Runs a pinch-then-swat puzzle driven by two inputs: collisions arrive through Hit, the pinch is
// polled in OnUpdate. Until the pinch, a hit makes the big cockroach grow. The pinch starts
// Shrink, which ends by putting the small cockroach in its place, and the win needs the slipper to
// touch that one. isShrinking is what the two paths share: once set, it is not cleared again, so
// later hits no longer resize anything.
class Level65 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("cockroach_Big", cockroach_Big);
        f("cockroach_Small", cockroach_Small);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject roach, SceneObject tool) { Hit(roach, tool); };
    }

    void OnUpdate(float) override {
        const auto touches = Input::Touches();
        if (isShrinking || touches.size() != 2 || !PointsAt("Cockroach_Big")) return;
        // The gap is measured in world units and compared as it stands, not as a change, so two
        // fingers that land 1.5 apart count as a pinch at once.
        const float apart =
            Distance(Camera::ScreenToWorld(touches[0].position), Camera::ScreenToWorld(touches[1].position));
        if (apart < 1.8f) StartRoutine(Shrink());
    }

    Routine Shrink() {
        isShrinking = true;
        co_await cockroach_Big.TweenScale(0.18f, 1);
        co_await cockroach_Big.TweenAlpha(0, 0.5f);
        Swap(cockroach_Big, cockroach_Small);
    }

    void Hit(SceneObject roach, SceneObject tool) {
        // Growth stops at the fifth hit: the first gives 0.7 + 0.05 = 0.75, the fifth and later
        // ones 0.95.
        bigNum = std::min(bigNum + 1, 5);
        if (!isShrinking) cockroach_Big.TweenScale(0.7f + 0.05f * static_cast<float>(bigNum), 1);
        if (tool.Name() != "Slipper") {
            // ThrowBack switches the drag off while it runs, so a tool that touches the roach
            // again on its way is not thrown twice.
            if (tool.Get<DragController>()->IsEnabled()) StartRoutine(ThrowBack(tool));
        } else if (roach == cockroach_Small) {
            Enable<DragController>(tool, false);
            Win(tool.Position());
            // Where the finger let it touch, it comes down on the cockroach itself.
            tool.TweenPosition(roach.Position() + Vec2{0, -0.2f}, 0.12f);
        }
    }

    static Routine ThrowBack(SceneObject tool) {
        Enable<DragController>(tool, false);
        co_await tool.TweenLocalPosition({1.86f, -0.29f}, 0.5f);
        for (int i = 0; i < 4; ++i) co_await tool.TweenAngle(i % 2 == 0 ? -8 : 7, 0.3f);
        co_await tool.TweenPosition(tool.Get<DragController>()->startPos, 0.5f);
        Enable<DragController>(tool, true);
    }

    SceneObject cockroach_Big;
    SceneObject cockroach_Small;
    int bigNum = 0;
    bool isShrinking = false;
};

REGISTER_COMPONENT(Level65);

}  // namespace
