// She seems to be listening, but her eyes are painted on her glasses. With her hat off, they can be wiped.

#include "interaction/LevelKit.h"
#include "interaction/ScratchMask.h"
#include "interaction/Wobble.h"

namespace {

class Level6 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("GirlFake", GirlFake);
        f("GirlSleep", GirlSleep);
        f("eraseMask", eraseMask);
        f("Hat", Hat);
    }

    /// A press on the glasses reaches the root too. While the hat is on, it wobbles: that is what is in the way.
    void OnPointerDown(Pointer&) override {
        if (eraseMask->isEndEraser && !HasWon()) wobble.Start([this] { return Hat.TweenAngle(7, 0.08f); });
    }

    void OnStart() override {
        eraseMask->isEndEraser = true;
        ColliderFinish += [this](SceneObject, SceneObject) { eraseMask->isEndEraser = HasWon(); };
        eraseMask->eraserEndEvent += [this] {
            Swap(GirlFake, GirlSleep);
            // Over her head, between the snores and the dream, rather than where the finger left off: that is on her
            // glasses, and would hide the eyes that give her away.
            Win(GirlSleep.ToWorld({-0.14f, 2.5f}));
        };
    }

    SceneObject GirlFake;
    SceneObject GirlSleep;
    Ref<EraseMask> eraseMask;
    SceneObject Hat;
    Wobble wobble;
};

REGISTER_COMPONENT(Level6);

}  // namespace
