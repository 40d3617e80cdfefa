// In hide-and-seek, the open cupboard door and her footprints both give her away.

#include "interaction/LevelKit.h"
#include "interaction/ScratchMask.h"

namespace {

// Wins once the door is shut and the footprints are rubbed out, in either order. Each of the two
// handlers checks whether the other job is done, so whichever comes last calls Win.
class Level47 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("leftClose", leftClose);
        f("cabinent", cabinent);
        f("footPrint", footPrint);
        f("eraseMask", eraseMask);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.9f, .wide = 1.2f}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject door) {
            Swap(door, leftClose);
            // Win is shown at the place of the job just finished, here the cupboard.
            if (eraseMask->isEndEraser) Win(cabinent.Position());
        };
        eraseMask->eraserEndEvent += [this] {
            if (leftClose.IsActive()) Win(footPrint.Position());
        };
    }

    SceneObject leftClose;
    SceneObject cabinent;
    SceneObject footPrint;
    Ref<EraseMask> eraseMask;
};

REGISTER_COMPONENT(Level47);

}  // namespace
