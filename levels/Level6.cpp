// She seems to be listening, but her eyes are painted on her glasses. With her hat off, they can be wiped.

#include "interaction/LevelKit.h"
#include "interaction/ScratchMask.h"

namespace {

class Level6 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("GirlFake", GirlFake);
        f("GirlSleep", GirlSleep);
        f("eraseMask", eraseMask);
    }

    void OnStart() override {
        eraseMask->isEndEraser = true;
        ColliderFinish += [this](SceneObject, SceneObject) { eraseMask->isEndEraser = HasWon(); };
        eraseMask->eraserEndEvent += [this] {
            Swap(GirlFake, GirlSleep);
            Win();
        };
    }

    SceneObject GirlFake;
    SceneObject GirlSleep;
    Ref<EraseMask> eraseMask;
};

REGISTER_COMPONENT(Level6);

}  // namespace
