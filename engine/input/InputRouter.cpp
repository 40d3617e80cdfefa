/*
 * Turns the fingers of each frame into pointer calls on components and into touches that levels
 * can read. Route feeds three trackers but publishes only the one for all fingers; ShowFrame and
 * BeginPhysicsStep publish the other two. What a press hits is settled when the finger comes down,
 * and the same listeners then get its drags and its release.
 */
#include "engine/input/InputRouter.h"

#include "engine/Engine.h"
#include "engine/base/Guarded.h"
#include "engine/canvas/InputField.h"
#include "engine/draw/Placement.h"
#include "engine/physics/Pick.h"

namespace {

bool TakesPresses(SceneObject object) {
    return std::ranges::any_of(
        object.Components(), [](const auto& component) { return component->IsRunning() && component->TakesPresses(); });
}

}  // namespace

bool PressTarget::Covers(SceneObject wanted) const {
    if (!onCanvas || object.IsWithin(wanted)) return false;
    // A label is pressed through its button, but a button that has been scrolled out of sight is not.
    return TakesPresses(wanted) || !wanted.IsWithin(object);
}

PressTarget PressTargetAt(Vec2 pixels) {
    const std::vector<Placement> placed = PlaceObjects(SceneRoot());
    // Backwards, as the frontmost object comes last.
    for (auto at = placed.rbegin(); at != placed.rend(); ++at) {
        const SceneObject object(at->node);
        if (!TakesPresses(object)) continue;
        // A collapsed object has no inverse transform to bring the point into its own units.
        if (at->toScreen.Determinant() == 0 || (at->clip && !at->clip->Contains(pixels))) continue;
        if (object.LocalRect().Contains(at->toScreen.Inverse().Point(pixels))) return {object, at->onCanvas};
    }
    return {};
}

void InputRouter::Route(DeviceInput input) {
    latest = std::move(input);
    for (const Finger& finger : latest.fingers) RouteFinger(finger);
    everything.Publish();
    RouteTyping();
}

void InputRouter::BeginPhysicsStep() {
    perStep.Publish();
    inPhysicsStep = true;
}

InputRouter::Press InputRouter::Begin(Vec2 position) {
    const PressTarget target = PressTargetAt(position);
    // With multiTouch off, a finger is kept from the level while another is down there. AnyDown
    // does not count this one yet, since RouteFinger feeds it only after Begin.
    Press press{.pointer = {.position = position, .start = position},
                .target = target.object,
                .inLevel = !target.onCanvas && (multiTouch || !perFrame.AnyDown())};
    const auto listen = [&](SceneObject object) {
        for (const auto& component : object.Components()) press.listeners.emplace_back(component.get());
    };
    if (press.inLevel || target.onCanvas) {
        for (SceneObject object = target.object; object; object = object.Parent()) listen(object);
    }
    const SceneObject picked = press.inLevel ? Pick(Camera::ScreenToWorld(position)) : SceneObject{};
    // If the target lies within the picked object, the walk up its parents has listed that object
    // already.
    if (picked && !(target.object && target.object.IsWithin(picked))) listen(picked);
    return press;
}

void InputRouter::RouteFinger(const Finger& finger) {
    auto step = finger.lifted ? &Component::OnPointerUp : &Component::OnPointerDrag;
    if (!presses.contains(finger.id)) {
        if (finger.lifted) return;
        presses[finger.id] = Begin(finger.position);
        // Cleared before the listeners run, so that one of them can set a new focus.
        focus = {};
        step = &Component::OnPointerDown;
    }
    Press& press = presses[finger.id];
    everything.Feed(finger);
    if (press.inLevel) {
        perFrame.Feed(finger);
        perStep.Feed(finger);
    }

    press.pointer.delta = finger.position - press.pointer.position;
    press.pointer.position = finger.position;
    if (finger.lifted && press.target) press.pointer.overTarget = PressTargetAt(finger.position).object == press.target;
    for (const Ref<Component>& listener : press.listeners) {
        // An earlier listener may have destroyed or stopped this one.
        if (listener && listener->IsRunning()) Guarded([&] { ((*listener).*step)(press.pointer); });
    }
    if (finger.lifted) presses.erase(finger.id);
}

void InputRouter::RouteTyping() {
    if (focus && !focus->IsRunning()) focus = {};
    if (focus) {
        // Typing ends at the first line break: of "ab", a break and "cd", the field gets "ab" and
        // loses the focus.
        const auto enter = latest.typed.find('\n');
        focus->Type(latest.typed.substr(0, enter));
        if (enter != std::string::npos) focus = {};
    }
    if (keyboardShown != static_cast<bool>(focus)) {
        keyboardShown = !keyboardShown;
        Engine::Current().device.SetTextInput(keyboardShown);
    }
}
