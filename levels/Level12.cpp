// Mum wants the snacks. The fruit and the milk are not it: the girl is standing in front of the real ones.

#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

class Level12 final : public BaseLevel {
    static constexpr int Snacks = 3;
    static constexpr int CarriedOrder = 10;

    void Bind(Fields& f) override {
        f("RightLimit", RightLimit);
        f("Girl", Girl);
        f("Hand", Hand);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.8f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject thing, SceneObject) { HandOver(thing); };
        SlideHappen += [this](SceneObject) { PushGirlAside(); };
        DragHappen += [](SceneObject thing) { thing.SetSortingOrder(CarriedOrder); };
    }

    void OnUpdate(float) override { slide.Update(); }

    void PushGirlAside() {
        slide.xLimits = {Girl.LocalPosition().x, RightLimit};
        slide.Move(Girl);
    }

    void HandOver(SceneObject thing) {
        // Only a snack has a place on the tray.
        const SceneObject place = Hand.Find(thing.Name() + "Pos");
        if (!place) {
            thing.Get<DragController>()->BackToStartPos();
            ShowWrong();
            return;
        }
        Enable<DragController>(thing, false);
        Enable<Collider>(thing, false);
        thing.SetParent(place);
        thing.SetSortingOrder(CarriedOrder - 1);
        thing.TweenLocalPosition({}, 0.4f);
        if (++count < Snacks) return;
        ShowOnly(Girl, 1);
        Win(Origin);
    }

    float RightLimit = 0;
    SceneObject Girl;
    SceneObject Hand;
    SlideMove slide;
    int count = 0;
};

REGISTER_COMPONENT(Level12);

}  // namespace
