// Five things go into the school bag, and only four look like school things. The cat is the fifth.

#include "interaction/LevelKit.h"

namespace {

class Level3 final : public BaseLevel {
    static constexpr int Things = 5;
    static constexpr float ShrinkTime = 0.6f;

    void Bind(Fields& f) override {
        f("first", first);
        f("second", second);
    }

    void OnCreate() override {
        Swap(second, first);
        ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f, .keepWidth = true, .reach = 2.05f});
    }

    void OnStart() override {
        ColliderHappen += [this](SceneObject thing, SceneObject other) {
            LogContact(thing, other);
            if (other.Name() == "Bag") InComeBack(thing);
        };
    }

    void InComeBack(SceneObject thing) {
        // The cat stays on the finger while it shrinks, and must not count twice.
        Enable<Collider>(thing, false);
        if (thing.Name() == "Cat") {
            thing.Get<DragController>()->drageType = DrageType::Free;
        } else {
            Enable<DragController>(thing, false);
        }
        thing.TweenScale(0, ShrinkTime).SetEase(Ease::InOutSine);
        if (++putInNum == Things) Invoke(ShrinkTime, [this] { CurrentLevelVictory(); });
    }

    void CurrentLevelVictory() {
        Swap(first, second);
        Log::Debug("游戏成功");
        Win();
    }

    SceneObject first;
    SceneObject second;
    int putInNum = 0;
};

REGISTER_COMPONENT(Level3);

}  // namespace
