// The monkey who threw the nut hides in the bush, on the seesaw. Another, found under the leaves, tips it out.

#include "interaction/LevelKit.h"

namespace {

// Plays the girl's short opening on timers, then waits for two things: a contact that makes Tip
// tilt the seesaw and bring correctMonkey out, and a press that picks a monkey. Presses are judged
// in OnUpdate by what lies under the pointer, so the tilt matters by uncovering the right one.
class Level41 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("sleepGirl", sleepGirl);
        f("smashGirl", smashGirl);
        f("cryGirl", cryGirl);
        f("correctMonkey", correctMonkey);
        f("monkeyUp", monkeyUp);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject seesaw, SceneObject monkey) {
            LogContact(seesaw, monkey);
            Tip(seesaw);
        };
        Invoke(1, [this] { Swap(sleepGirl, smashGirl); });
        Invoke(2, [this] { Swap(smashGirl, cryGirl); });
    }

    void Tip(SceneObject seesaw) {
        // The new parent doubles as the mark that the seesaw has tipped. Without this test a
        // second contact would turn it another 22.5 degrees.
        if (monkeyUp.Parent() == seesaw) return;
        Enable<DragController>(monkeyUp, false);
        monkeyUp.SetParent(seesaw);
        // The target is in the seesaw's own space, so this must follow SetParent; the monkey then
        // rides along with the tilt.
        monkeyUp.TweenLocalPosition({2.8f, 0.92f}, 0.2f);
        seesaw.TweenAngle(seesaw.Angle() - 22.5f, 1).OnComplete([this] {
            correctMonkey.TweenLocalPosition({1.93f, 2.79f}, 0.5f);
        });
    }

    void OnUpdate(float) override {
        if (!Input::PointerDown() || IsDecided()) return;
        // A monkey under cover cannot be pointed at.
        const auto hits = PickAll(Input::PointerWorld());
        if (hits.size() != 1) return;
        if (hits[0] == correctMonkey) Win(correctMonkey.Position());
        if (hits[0] == monkeyUp || hits[0].Name() == "MonkeyDown") ShowWrong(hits[0].Position());
    }

    SceneObject sleepGirl;
    SceneObject smashGirl;
    SceneObject cryGirl;
    SceneObject correctMonkey;
    SceneObject monkeyUp;
};

REGISTER_COMPONENT(Level41);

}  // namespace
