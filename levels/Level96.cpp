// Both guesses are wrong. Wiping the steam off the oven door shows a pie.

#include "interaction/LevelKit.h"
#include "interaction/PointRaycast.h"
#include "interaction/ScratchMask.h"
#include "interaction/Wobble.h"

namespace {

class Level96 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("erase", erase);
        f("door", door);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.35f}); }

    void OnStart() override {
        DragHappen += [this](SceneObject cloth) {
            if (IsDecided()) return;
            this->cloth = cloth;
            erase->StarClick(cloth.Child(0));
            erase->DragObj(cloth.Child(0));
        };
        // The cloth goes back to its hook, so that nothing hides the pie.
        erase->eraserEndEvent += [this] {
            cloth.Get<DragController>()->BackToStartPos();
            Win(Origin);
        };
        ClickHappen += [this](SceneObject guess) { Fail(1, guess.Position()); };
    }

    void OnUpdate(float) override {
        if (Input::PointerUp()) erase->ClickUp();
        // The door is shut fast: a tap only rattles it in its frame.
        if (Input::PointerDown() && !IsDecided() && PointRaycast() == door) {
            rattle.Start([this] { return door.TweenLocalX(door.LocalPosition().x + 0.03f, 0.05f); });
        }
    }

    Ref<Erase> erase;
    SceneObject cloth;
    SceneObject door;
    Wobble rattle;
};

REGISTER_COMPONENT(Level96);

}  // namespace
