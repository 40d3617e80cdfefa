// The snowman has no nose, and the only carrot about is the rabbit's.

#include "interaction/LevelKit.h"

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
        ColliderHappen += [this](SceneObject, SceneObject carrot) {
            carrot.Hide();
            Swap(snowman_Idle, snowman_Happy);
            Swap(rabbit_Idle, rabbit_Surprised);
            Invoke(1, [this] { Win(Origin); });
        };
    }

    SceneObject snowman_Idle;
    SceneObject snowman_Happy;
    SceneObject rabbit_Idle;
    SceneObject rabbit_Surprised;
};

REGISTER_COMPONENT(Level105);

}  // namespace
