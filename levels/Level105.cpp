// The snowman has no nose, and the only carrot about is the rabbit's.

#include <utility>

#include "interaction/LevelKit.h"
#include "interaction/Wobble.h"

namespace {

class Level105 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("snowman_Idle", snowman_Idle);
        f("snowman_Happy", snowman_Happy);
        f("rabbit_Idle", rabbit_Idle);
        f("rabbit_Surprised", rabbit_Surprised);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject, SceneObject other) {
            if (other == snowman_Idle) {
                stoneOnFace = true;
                return;
            }
            other.Hide();
            Swap(snowman_Idle, snowman_Happy);
            Swap(rabbit_Idle, rabbit_Surprised);
            Invoke(1, [this] { Win(Origin); });
        };
        ColliderFinish += [this](SceneObject, SceneObject other) {
            if (other == snowman_Idle) stoneOnFace = false;
        };
    }

    // A stone for a nose: he shakes his head, and the stone slides back to its place.
    void OnUpdate(float) override {
        if (!Input::PointerUp() || !std::exchange(stoneOnFace, false) || IsDecided()) return;
        shake.Start([this] { return snowman_Idle.TweenAngle(7, 0.12f); });
    }

    SceneObject snowman_Idle;
    SceneObject snowman_Happy;
    SceneObject rabbit_Idle;
    SceneObject rabbit_Surprised;
    bool stoneOnFace = false;
    Wobble shake;
};

REGISTER_COMPONENT(Level105);

}  // namespace
