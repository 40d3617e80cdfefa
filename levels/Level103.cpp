// Two scribbles spoil the painting. When the eraser has rubbed out both, the lighthouse lights up.

#include "interaction/LevelKit.h"
#include "interaction/ScratchMask.h"

namespace {

class Level103 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("scribbleSky", scribbleSky);
        f("scribbleSea", scribbleSea);
        f("beam", beam);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        for (const Ref<Erase>& scribble : {scribbleSky, scribbleSea}) {
            DragHappen += [this, scribble](SceneObject eraser) {
                this->eraser = eraser;
                scribble->StarClick(eraser.Child(0));
                scribble->DragObj(eraser.Child(0));
            };
            scribble->eraserEndEvent += [this] {
                if (!scribbleSky->isEndEraser || !scribbleSea->isEndEraser) return;
                beam.Show();
                // Its work done, the eraser is put back beside the painting, off the lighthouse's beam.
                Enable<DragController>(eraser, false);
                eraser.TweenPosition(eraser.Get<DragController>()->startPos, 0.6f);
                Invoke(1.5f, [this] { Win(Origin); });
            };
        }
    }

    void OnUpdate(float) override {
        if (!Input::PointerUp()) return;
        scribbleSky->ClickUp();
        scribbleSea->ClickUp();
    }

    Ref<Erase> scribbleSky;
    Ref<Erase> scribbleSea;
    SceneObject beam;
    SceneObject eraser;
};

REGISTER_COMPONENT(Level103);

}  // namespace
