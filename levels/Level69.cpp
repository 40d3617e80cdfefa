// Only the cold wakes her: the air conditioner, whose remote is in the drawer, must be on, and the quilt held until it
// slides off. The clock, the window and the door are decoys.

#include "interaction/LevelKit.h"

namespace {

// Waits for two conditions, the cold switched on and a contact ended, and wakes the girl in the
// first frame that has both. Taps drive the desk, which shows one of three states and offers the
// remote only while its drawer is open. Holding the quilt is polled in OnUpdate and adds up time
// until the quilt slides away. isOpen and isMove are latches that are not reset, so the two
// conditions may be met in either order.
class Level69 final : public BaseLevel {
    // The values index girlSprites, so the bound list must hold at least three pictures in this
    // order.
    enum GirlPicture { Asleep, Awake, Disturbed };
    static constexpr float HoldTime = 0.9f;

    void Bind(Fields& f) override {
        f("normalDesk", normalDesk);
        f("openDesk", openDesk);
        f("soundDesk", soundDesk);
        f("deskObj", deskObj);
        f("sleepGirl", sleepGirl);
        f("hotGirl", hotGirl);
        f("girlSprites", girlSprites);
        f("snore", snore);
        f("remoteControl", remoteControl);
        f("remoteControlSprite", remoteControlSprite);
        f("airConditioner", airConditioner);
        f("airConditionerSprite", airConditionerSprite);
        f("_cold", _cold);
        f("windowClose", windowClose);
        f("windowOpen", windowOpen);
        f("doorClose", doorClose);
        f("doorOpen", doorOpen);
        f("meat", meat);
        f("quilt", quilt);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f, .keepWidth = true, .reach = 2.02f});
    }

    void OnStart() override {
        ClickHappen += [this](SceneObject clicked) { ClickEvent(clicked); };
        SlideHappen += [this](SceneObject slid) { SlideEvent(slid); };
        // The end of a contact is what counts, not its start, and which pair it was makes no
        // difference here.
        ColliderFinish += [this](SceneObject own, SceneObject other) {
            LogContact(own, other);
            isMove = true;
        };
    }

    void OnUpdate(float dt) override {
        // The time test also closes this path: once the total passes HoldTime, PullQuilt is not
        // called again and the slide starts only once.
        if (_temperatureTime <= HoldTime && Input::PointerHeld() && PointsAt(quilt.Name())) PullQuilt(dt);
        if (isOpen && isMove && !HasWon()) GirlAwake();
    }

    void ClickEvent(SceneObject clicked) {
        if (clicked.Name() == "ClockObj") RingClock();
        if (clicked == deskObj) StopClock(openDesk);
        if (clicked == remoteControl) SwitchOnCold();
    }

    void SlideEvent(SceneObject slid) const {
        if (slid == windowClose) return Swap(windowClose, windowOpen);
        // Whatever slid and is not the closed window is taken for the door, so a third slidable
        // object would need a test of its own.
        Swap(doorClose, doorOpen);
        meat.Show();
    }

    void ShowDesk(SceneObject shown) const {
        for (const SceneObject desk : {normalDesk, openDesk, soundDesk}) desk.SetActive(desk == shown);
        // The desk's tap target goes away while the drawer is open and returns with the other two
        // states, so a ringing clock also hides the remote until the desk is tapped again.
        deskObj.SetActive(shown != openDesk);
        remoteControl.SetActive(shown == openDesk);
    }

    void RingClock() {
        ShowDesk(soundDesk);
        sleepGirl.SetSprite(girlSprites[Disturbed]);
        // A second tap during the ring does not prolong it; the desk still falls quiet one second
        // after the first.
        if (!ringing.IsPending()) ringing = After(1, [this] { StopClock(normalDesk); });
    }

    void StopClock(SceneObject desk) {
        // Without this, opening the drawer during the ring would see it shut again when the timer
        // ran out and showed normalDesk.
        ringing.Cancel();
        ShowDesk(desk);
        SleepOn();
    }

    void SleepOn() const {
        // The quilt's slide and the clock can both end after the win, and would otherwise put her
        // back to sleep.
        if (!HasWon()) sleepGirl.SetSprite(girlSprites[Asleep]);
    }

    void SwitchOnCold() {
        isOpen = true;
        remoteControl.SetSprite(remoteControlSprite);
        airConditioner.SetSprite(airConditionerSprite);
        _cold.Show();
    }

    void PullQuilt(float dt) {
        // The total is kept when the finger lifts, so holds of 0.5 s and 0.5 s do as well as one
        // of 1 s.
        _temperatureTime += dt;
        // It wriggles under the finger, to show that holding does something.
        quilt.SetLocalX(0.04f * std::sin(_temperatureTime * 28));
        if (_temperatureTime <= HoldTime) return;
        sleepGirl.SetSprite(hotGirl);
        quilt.TweenLocalPosition({6, 0}, 1).OnComplete([this] { SleepOn(); });
    }

    void GirlAwake() {
        sleepGirl.SetSprite(girlSprites[Awake]);
        snore.Hide();
        Win(sleepGirl.Position());
    }

    SceneObject normalDesk;
    SceneObject openDesk;
    SceneObject soundDesk;
    SceneObject deskObj;
    SceneObject sleepGirl;
    Sprite hotGirl;
    std::vector<Sprite> girlSprites;
    SceneObject snore;
    SceneObject remoteControl;
    Sprite remoteControlSprite;
    SceneObject airConditioner;
    Sprite airConditionerSprite;
    SceneObject _cold;
    SceneObject windowClose;
    SceneObject windowOpen;
    SceneObject doorClose;
    SceneObject doorOpen;
    SceneObject meat;
    SceneObject quilt;
    OneShotTimer ringing;
    float _temperatureTime = 0;
    bool isMove = false;
    bool isOpen = false;
};

REGISTER_COMPONENT(Level69);

}  // namespace
