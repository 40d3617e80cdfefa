// Fresh air does nothing. One leg of the bed is cracked, and three taps bring it down.

#include "interaction/LevelKit.h"

namespace {

class Level53 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("sleep_1", sleep_1);
        f("sleep_2", sleep_2);
        f("sleep_3", sleep_3);
        f("bed", bed);
        f("girlAsleep", girlAsleep);
        f("girlAwake", girlAwake);
        f("splinters", splinters);
        f("window_Close", window_Close);
        f("window_Open", window_Open);
    }

    // On a tablet the room sits left of the middle, so that the cracked leg and its splinters keep clear of the hint
    // button in the corner.
    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = {1.2f, {-0.35f, 0}}}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject clicked) { ClickEvent(clicked); };
        SlideHappen += [this](SceneObject) { Swap(window_Close, window_Open); };
    }

    void ClickEvent(SceneObject clicked) {
        if (clicked == sleep_1) Buckle(sleep_1, sleep_2, -2);
        if (clicked == sleep_2) Buckle(sleep_2, sleep_3, -4);
        if (clicked == sleep_3) Correct();
    }

    void Buckle(SceneObject leg, SceneObject worse, float tilt) const {
        Swap(leg, worse);
        bed.TweenAngle(tilt, 0.35f).SetEase(Ease::OutBounce);
    }

    void Correct() {
        Buckle(sleep_3, splinters, -12.5f);
        Swap(girlAsleep, girlAwake);
        Win(girlAwake.Position());
    }

    SceneObject sleep_1;
    SceneObject sleep_2;
    SceneObject sleep_3;
    SceneObject bed;
    SceneObject girlAsleep;
    SceneObject girlAwake;
    SceneObject splinters;
    SceneObject window_Close;
    SceneObject window_Open;
};

REGISTER_COMPONENT(Level53);

}  // namespace
