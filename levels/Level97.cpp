// Four things are to be found in the attic. The teddy bear shows only once the chest has been opened.

#include "core/SoundManager.h"
#include "engine/draw/LineRenderer.h"
#include "interaction/LevelKit.h"

namespace {

// A tap on the background only draws a wrong mark; a tap on anything else goes to Find, which
// strikes the item off the list, counts it and draws a right mark. Draw serves both cases, tracing
// a ring around the pointer over one second.
class Level97 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("list", list);
        f("openChest", openChest);
        f("teddy", teddy);
        f("draw", draw);
        f("pen", pen);
        f("trueIco", trueIco);
        f("falseIco", falseIco);
        f("circle", circle);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) { tapped.Name() == "Background" ? Draw(false) : Find(tapped); };
    }

    void Find(SceneObject item) {
        item.Hide();
        // The entry is looked up by name, so "Chest" needs a child of the list called
        // "ChestEntry".
        list.Child(item.Name() + "Entry").Hide();
        if (item.Name() == "Chest") {
            openChest.Show();
            teddy.Show();
        }
        Draw(true);
        if (++propIndex == 4) Win(Origin);
    }

    void Draw(bool isRight) {
        // A mark still being drawn blocks the next one and its sound. Find counts its item all the
        // same.
        if (draw.IsActive()) return;
        draw.SetPosition(Input::PointerWorld());
        draw.Show();
        trueIco.SetActive(isRight);
        falseIco.SetActive(!isRight);
        // Without this the new ring would go on from the points of the last one.
        circle->points.clear();
        const auto trace = [this](float degrees) {
            // As the tween runs from 0 to 360, the angle falls from 90 to -270: one full turn at a
            // radius of 0.55.
            pen.SetLocalPosition(Direction(90 - degrees) * 0.55f);
            circle->points.push_back(pen.LocalPosition());
        };
        // Hiding the mark also lets Draw accept the next tap.
        draw.TweenValue(0, 360, 1, trace).OnComplete([this] { draw.Hide(); });
        SoundManager::Instance->playClip(isRight ? SoundManager::Right : SoundManager::Wrong, 1, false);
    }

    SceneObject list;
    SceneObject openChest;
    SceneObject teddy;
    SceneObject draw;
    SceneObject pen;
    SceneObject trueIco;
    SceneObject falseIco;
    Ref<LineRenderer> circle;
    int propIndex = 0;
};

REGISTER_COMPONENT(Level97);

}  // namespace
