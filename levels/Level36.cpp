// She cannot see her homework until her glasses are wiped and the lamp is plugged in and switched on.

#include "interaction/LevelKit.h"
#include "interaction/ScratchMask.h"

namespace {

class Level36 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("Girl", Girl);
        f("InfoPos", InfoPos);
        f("eraseMask", eraseMask);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.85f, .keepWidth = true}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject socket, SceneObject plug) {
            Swap(plug, socket.Child(0));
            isHavePower = true;
        };
        ClickHappen += [this](SceneObject lamp) {
            // Unplugged, the switch clicks and the lamp only rocks on its foot.
            if (!isHavePower) StartRoutine(Rock(lamp));
            isClick = isHavePower && !isClick;
            ShowOnly(lamp, isClick ? 1 : 0);
        };
        SlideHappen += [](SceneObject curtain) { ShowOnly(curtain, 1); };
    }

    static Routine Rock(SceneObject lamp) {
        for (const float angle : {6.f, -5.f, 3.f, 0.f}) co_await lamp.TweenAngle(angle, 0.07f);
    }

    void OnUpdate(float) override {
        if (HasWon() || !eraseMask->isEndEraser || !isClick) return;
        ShowOnly(Girl, 1);
        Win(InfoPos.Position());
    }

    SceneObject Girl;
    SceneObject InfoPos;
    Ref<EraseMask> eraseMask;
    bool isHavePower = false;
    bool isClick = false;
};

REGISTER_COMPONENT(Level36);

}  // namespace
