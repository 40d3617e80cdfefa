// No tool opens somebody else's door. Four quick knocks do.

#include "interaction/LevelKit.h"

namespace {

// Knocks and tools arrive through separate handlers. A quick enough run of knocks opens the door
// and wins, whereas a tool is marked wrong and leaves the girl startled for a second.
class Level25 final : public BaseLevel {
    enum GirlFrame { Wondering, Startled, Welcomed };
    static constexpr int Knocks = 4;
    static constexpr long long KnockGapMilliseconds = 300;

    void Bind(Fields& f) override {
        f("Door", Door);
        f("OpenDoor", OpenDoor);
        f("Boy", Boy);
        f("girl", girl);
        f("comBine", comBine);
        f("hammer", hammer);
        f("drill", drill);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { Knock(); };
        ColliderHappen += [this](SceneObject zone, SceneObject tool) {
            LogContact(zone, tool);
            if (!HasWon()) StartRoutine(TryTool(tool));
        };
    }

    void Knock() {
        comBine.Show();
        // Restarts the 0.3 seconds, so that an earlier knock's timer cannot hide the picture too
        // soon.
        CancelInvoke();
        Invoke(0.3f, [this] { comBine.Hide(); });
        const long long now = Phone::Milliseconds();
        // A gap of exactly 300 still counts, and a late knock starts a new run at 1, not 0. Knocks
        // at 0, 250, 500 and 800 leave gaps of 250, 250 and 300, so the fourth opens the door.
        clickNum = now - lastClickTime <= KnockGapMilliseconds ? clickNum + 1 : 1;
        lastClickTime = now;
        if (clickNum == Knocks) CombineActive();
    }

    void CombineActive() {
        Swap(Door, OpenDoor);
        Swap(comBine, Boy);
        ShowOnly(girl, Welcomed);
        Win(Boy.Position());
    }

    Routine TryTool(SceneObject tool) {
        ShowOnly(girl, Startled);
        if (tool == drill) {
            co_await drill.TweenLocalX(1.315f, 0.12f);
            co_await drill.TweenLocalX(1.504f, 0.08f);
        } else if (tool == hammer) {
            co_await hammer.TweenAngle(37, 0.12f);
            co_await hammer.TweenAngle(0, 0.08f);
        }
        ShowWrong(tool.Position());
        co_await Wait(1);
        // Knocks may have won during the waits, and her welcomed picture must then stay.
        if (!HasWon()) ShowOnly(girl, Wondering);
    }

    SceneObject Door;
    SceneObject OpenDoor;
    SceneObject Boy;
    SceneObject girl;
    SceneObject comBine;
    SceneObject hammer;
    SceneObject drill;
    int clickNum = 0;
    long long lastClickTime = 0;
};

REGISTER_COMPONENT(Level25);

}  // namespace
