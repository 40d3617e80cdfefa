// She wants an ice cream, and a cone of yellow paint is not one. The real thing is beyond the left edge of the screen.

#include "interaction/LevelKit.h"

namespace {

class Level30 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("girlSprite", girlSprite);
        f("pissSprite", pissSprite);
        f("annoyedSprite", annoyedSprite);
        f("happySprite", happySprite);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.15f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject one, SceneObject two) {
            LogContact(one, two);
            if (IsDecided()) return;
            if (one.Name() == "Girl") Offer(one, two);
            if (one.Name() == "Piss" && two.Name() == "Cone") FillCone(one, two);
        };
    }

    /// The puddle turns into the filled cone, and takes over the cone's place in the holder.
    void FillCone(SceneObject paint, SceneObject cone) {
        cone.Hide();
        paint.SetSprite(pissSprite);
        paint.SetName("HavePissCone");
        paint.Get<BoxCollider>()->SetRect(paint.LocalRect());
        const auto drag = paint.Get<DragController>();
        drag->startPos = cone.Get<DragController>()->startPos;
        drag->isBack = !drag->isSelected;
    }

    void Offer(SceneObject girl, SceneObject thing) {
        Object().Child("Wish").Hide();
        if (thing.Name() == "IceCreamCone") {
            girl.SetSprite(happySprite);
            thing.Hide();
            Win(thing.Position());
        } else {
            girl.SetSprite(thing.Name() == "HavePissCone" ? girlSprite : annoyedSprite);
            Fail(1, thing.Position());
            thing.Get<DragController>()->BackToStartPos();
        }
    }

    Sprite girlSprite;
    Sprite pissSprite;
    Sprite annoyedSprite;
    Sprite happySprite;
};

REGISTER_COMPONENT(Level30);

}  // namespace
