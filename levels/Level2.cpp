// The girl follows the cake wherever it is dragged. It must be kept from her until the time is up.

#include "core/StateManager.h"
#include "interaction/LevelKit.h"

namespace {

// Each frame of play moves the girl a step towards the cake and runs the countdown down. Contact
// locks the cake and fails the level, while outlasting the clock wins it. Once the level is
// decided, or while the game is not playing, nothing moves.
class Level2 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("Girl", Girl);
        f("Cake", Cake);
        f("clock", clock);
        f("followSpeed", followSpeed);
        f("remainingTime", remainingTime);
    }

    void OnStart() override {
        ColliderHappen += [this](SceneObject, SceneObject) {
            Enable<DragController>(Cake, false);
            Fail(1, Origin);
        };
    }

    void OnUpdate(float dt) override {
        if (IsDecided() || !StateManager::IsPlaying()) return;
        Girl.SetPosition(MoveTowards(Girl.Position(), Cake.Position(), followSpeed * dt));
        Girl.SetYAngle(Girl.Position().x < Cake.Position().x ? 0 : 180);
        walked += dt;
        ShowOnly(Girl, static_cast<int>(walked / 0.8f) % 2);

        if (remainingTime < 0) return Win(Origin);
        remainingTime -= dt;
        // Rounded up, so 0.2 seconds left still reads 1; the clamp keeps a remainder already below
        // zero at 0.
        clock.SetText(std::to_string(static_cast<int>(std::ceil(std::max(remainingTime, 0.f)))));
    }

    SceneObject Girl;
    SceneObject Cake;
    SceneObject clock;
    float followSpeed = 0;
    float remainingTime = 0;
    float walked = 0;  ///< Seconds.
};

REGISTER_COMPONENT(Level2);

}  // namespace
