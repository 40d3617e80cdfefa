/*
 * Plays at random for a given time: on each frame both fingers may press, drag or lift, and now
 * and then text, tilt or a flip is fed in. Every choice draws from the shared `whim`, so adding or
 * moving a draw changes all the play that follows from a seed.
 */
#include "tools/play/Monkey.h"

#include "engine/canvas/Button.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Pick.h"

void Monkey::Run(float seconds) {
    constexpr const char* texts[] = {"0",    "19",      "-1",  "12:30", "99999999999999",
                                     "\b\b", "<color=", "四é", "\xff",  "\n"};
    ScriptedDevice& device = stage.device;
    for (long left = std::lround(seconds * FramesPerSecond); left > 0; --left) {
        MoveFinger(0);
        MoveFinger(1);
        if (OnceIn(20)) device.typed = texts[whim() % std::size(texts)];
        if (OnceIn(90)) device.tilt = Share() * 2 - 1;
        if (OnceIn(300)) device.upsideDown = !device.upsideDown;
        stage.Frame();
    }
    // No finger stays down for whatever the script does next.
    device.LetGo();
    stage.Run(0.1f);
}

void Monkey::MoveFinger(int finger) {
    ScriptedDevice& device = stage.device;
    std::optional<Vec2>& goal = goals[finger];
    const auto at = device.FingerAt(finger);
    if (!at) {
        if (!OnceIn(finger == 0 ? 5 : 70)) return;
        device.Press(finger, Somewhere());
        // Half the presses get a goal and become drags; the others stay put and are lifted sooner,
        // after about 6 frames against 25.
        goal = OnceIn(2) ? std::optional(Somewhere()) : std::nullopt;
    } else if (OnceIn(goal ? 25 : 6)) {
        device.Lift(finger);
    } else if (goal) {
        if (OnceIn(15)) goal = Somewhere();
        device.Move(finger, Lerp(*at, *goal, 0.15f));
    }
}

Vec2 Monkey::Somewhere() {
    const Vec2 anywhere = Vec2{Share(), Share()} * Screen::Size();
    if (OnceIn(3)) return anywhere;

    std::vector<Vec2> aims;
    const auto consider = [&](const Component& thing, Vec2 point) {
        if (thing.IsRunning() && Camera::View().Contains(point)) aims.push_back(Camera::WorldToScreen(point));
    };
    // If a canvas takes presses at the middle of the screen, a panel probably covers the world, so
    // buttons are the better aims.
    if (PressTargetAt(Screen::Size() / 2.f).onCanvas) {
        for (const auto& button : SceneRoot().GetAll<Button>()) consider(*button, PressPoint(button->Object()));
    } else {
        for (const auto& collider : SceneRoot().GetAll<Collider>()) consider(*collider, collider->Centre());
    }
    return aims.empty() ? anywhere : aims[whim() % aims.size()];
}
