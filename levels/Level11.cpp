// The note is a tangle until its upper half slides down over the scribbles. Then it is a drawing from a friend.

#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

class Level11 final : public BaseLevel {
    static constexpr Vec2 Readable{0.4434522f, 0.2760904f};

    void Bind(Fields& f) override {
        f("UpLimit", UpLimit);
        f("DownLimit", DownLimit);
        f("LeftLimit", LeftLimit);
        f("RightLimit", RightLimit);
        f("UpRoot", UpRoot);
        f("Girl", Girl);
        f("RightPos", RightPos);
        f("Heart", Heart);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.8f}); }

    void OnStart() override {
        // Bind fills in the limits after `slide` has been constructed, so they are handed over
        // here, the lower bound first in each pair.
        slide.xLimits = {LeftLimit, RightLimit};
        slide.yLimits = {DownLimit, UpLimit};
        SlideHappen += [this](SceneObject half) {
            if (!HasWon()) slide.Move(half);
        };
    }

    void OnUpdate(float) override {
        // Once won, neither this nor the slide handler moves the half, which would otherwise work
        // against the tween in Reveal.
        if (HasWon()) return;
        slide.Update();
        // Tested only on release, so passing over the spot does not win. At the right x, letting
        // go at y 0.35 is about 0.07 away and counts; y 0.40 is about 0.12 away and does not.
        if (Input::PointerUp() && Distance(UpRoot.LocalPosition(), Readable) < 0.1f) Reveal();
    }

    void Reveal() {
        ShowRight(RightPos.Position());
        UpRoot.TweenLocalPosition(Readable, 0.2f);
        ShowOnly(Girl, 1);
        Heart.TweenScale(0.75f, 0.5f);
        After(1.5f, [this] { DelayToNext(); });
    }

    float UpLimit = 0;
    float DownLimit = 0;
    float LeftLimit = 0;
    float RightLimit = 0;
    SceneObject UpRoot;
    SceneObject Girl;
    SceneObject RightPos;
    SceneObject Heart;
    SlideMove slide{.axis = SlideMove::Axis::Vertical};
};

REGISTER_COMPONENT(Level11);

}  // namespace
