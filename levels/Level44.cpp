// Only a chicken leg wakes her. It hangs behind the door, and comes off its hook when the phone is turned over.

#include "interaction/LevelKit.h"

namespace {

// Runs a room where most things tried fail to wake the girl. Taps ring or open the desk, through
// Show, which sets desk and girl together. Sliding the door reveals the meat, turning the phone
// over drops it, and only then can it be dragged to her, where the contact calls Feed.
class Level44 final : public BaseLevel {
    // The values index girlSprites, so their order must match that list.
    enum GirlLook { Asleep, Disturbed, Awake };

    void Bind(Fields& f) override {
        f("normalDesk", normalDesk);
        f("openDesk", openDesk);
        f("soundDesk", soundDesk);
        f("deskObj", deskObj);
        f("sleepGirl", sleepGirl);
        f("windowClose", windowClose);
        f("windowOpen", windowOpen);
        f("doorClose", doorClose);
        f("doorOpen", doorOpen);
        f("meat", meat);
        f("tong1", tong1);
        f("girlSprites", girlSprites);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) { tapped == deskObj ? OpenDrawer() : Ring(); };
        SlideHappen += [this](SceneObject slid) {
            // Anything slid other than the window is taken to be the door.
            if (slid == windowClose) return Swap(windowClose, windowOpen);
            Swap(doorClose, doorOpen);
            meat.Show();
        };
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            LogContact(own, other);
            Feed();
        };
    }

    void Show(SceneObject desk, GirlLook look) const {
        for (const SceneObject each : {normalDesk, openDesk, soundDesk}) each.SetActive(each == desk);
        // Once the level is won she stays awake, even when the timer from an earlier ring asks for
        // Asleep.
        sleepGirl.SetSprite(girlSprites.at(HasWon() ? Awake : look));
    }

    void Ring() {
        Show(soundDesk, Disturbed);
        deskObj.Show();
        // A ring during the wait doesn't extend it: after rings at 0 and 0.6 seconds, the desk
        // goes quiet at 1.
        if (!ringing.IsPending()) ringing = After(1, [this] { Show(normalDesk, Asleep); });
    }

    void OpenDrawer() const {
        Show(openDesk, Asleep);
        // Stays hidden until the next Ring brings it back.
        deskObj.Hide();
    }

    void OnUpdate(float) override {
        // Needs the door opened first, since that is what shows the meat. isFalling then keeps the
        // drop from starting again.
        if (isFalling || !meat.IsActive() || !Input::IsUpsideDown()) return;
        isFalling = true;
        meat.TweenLocalY(0.526f, 1.5f).OnComplete([this] {
            // It can't be dragged before it has landed.
            Enable<DragController>(meat, true);
            tong1.Hide();
        });
    }

    void Feed() {
        // Set directly because Show would pick Awake only after a win, and Win comes last here.
        sleepGirl.SetSprite(girlSprites.at(Awake));
        meat.TweenLocalPosition({-0.251f, -1.347f}, 0.1f);
        // Turned across her mouth, bone to one hand and meat to the other, it is held rather than floating there.
        meat.TweenAngle(-40, 0.1f);
        Enable<DragController>(meat, false);
        Win(meat.Position());
    }

    SceneObject normalDesk;
    SceneObject openDesk;
    SceneObject soundDesk;
    SceneObject deskObj;
    SceneObject sleepGirl;
    SceneObject windowClose;
    SceneObject windowOpen;
    SceneObject doorClose;
    SceneObject doorOpen;
    SceneObject meat;
    SceneObject tong1;
    std::vector<Sprite> girlSprites;
    OneShotTimer ringing;
    bool isFalling = false;
};

REGISTER_COMPONENT(Level44);

}  // namespace
