/*
 * Turns a selected press into the level's click, hold, drag and slide events, and a contact into
 * its contact events. Select() arms a press controller and may record where the press began;
 * OnUpdate() then asks Follow() what the finger does in this frame and raises the event. The
 * collider controller stands apart: it needs no selection and reacts to OnContact() alone.
 */
#include "interaction/Controllers.h"

#include "core/BaseLevel.h"
#include "engine/Runtime.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(ClickController);
REGISTER_COMPONENT(HoldController);
REGISTER_COMPONENT(DragController);
REGISTER_COMPONENT(SlideController);
REGISTER_COMPONENT(ColliderController);

void ClickController::OnUpdate(float) {
    // A lone pointer reports Acts for as long as it is held, so the click waits for Ends. A touch
    // reports Acts only in its Began phase, so there the click comes at once.
    if (!isSelected || Follow(TouchPhase::Began) != (UsesTouches() ? Gesture::Acts : Gesture::Ends)) return;
    isSelected = false;
    Level().ClickHappen(Object());
}

void HoldController::Select(int finger) {
    isSelected = true;
    FingerIndex = finger;
}

void HoldController::OnUpdate(float) {
    if (!isSelected) return;
    // With several fingers, a touch that moves gives None: that frame raises nothing, but the hold
    // stays selected and resumes when the finger rests.
    const Gesture gesture = Follow(TouchPhase::Stationary, FingerIndex);
    if (gesture == Gesture::Acts) Level().HoldHappen(Object());
    if (gesture == Gesture::Ends) isSelected = false;
}

void DragController::Bind(Fields& f) { f("drageType", drageType, {"Free", "Lock"}); }

void DragController::Select(int) {
    // The grip in pixels, which OnUpdate() takes off again so that the object does not jump to put
    // its centre under the finger.
    offset = Input::PointerPosition() - Camera::WorldToScreen(Object().Position());
    grabbedY = Camera::ScreenToWorld(Input::PointerPosition()).y;
    isSelected = true;
    // Ends a glide home that is still under way, which would otherwise pull against the finger.
    isBack = false;
}

// Only changes state; the glide itself runs in OnUpdate().
void DragController::BackToStartPos() {
    isSelected = false;
    if (drageType == DrageType::Lock) isBack = true;
}

// A free thing stays where it is dropped, so it stops short of the question and the buttons, unless it came from there.
Vec2 DragController::HeldAt() const {
    if (drageType == DrageType::Lock) return Input::PointerPosition();
    Vec2 held = Camera::ScreenToWorld(Input::PointerPosition());
    // Limits the finger, not the object's centre. Grabbed at 0, it ranges from -3.4 to 2.45;
    // grabbed at 3, it may go back up to 3 but no higher.
    held.y = std::clamp(held.y, std::min(grabbedY, -3.4f), std::max(grabbedY, 2.45f));
    return Camera::WorldToScreen(held);
}

void DragController::OnUpdate(float dt) {
    const SceneObject object = Object();
    const Gesture gesture = isSelected ? Follow(TouchPhase::Moved) : Gesture::None;
    if (gesture == Gesture::Acts) {
        object.SetPosition(Camera::ScreenToWorld(HeldAt() - offset));
        object.SetZ(-object.Parent().WorldZ());
        Level().DragHappen(object);
    } else if (gesture == Gesture::Ends) {
        BackToStartPos();
    }

    if (!isBack) return;
    // Each frame covers a share of what is left: with dt at 0.02 that is a tenth, so 1 unit
    // becomes 0.9. Such steps shrink without arriving, hence the jump to startPos once less than
    // 0.1 remains.
    const Vec2 nearer = Lerp(object.Position(), startPos, dt * 5);
    isBack = Distance(nearer, startPos) >= 0.1f;
    object.SetPosition(isBack ? nearer : startPos);
}

void SlideController::Bind(Fields& f) {
    f("slideType", slideType, {"Up", "Down", "Left", "Right", "Up_Down", "Left_Right", "AllDir"});
    f("slideDis", slideDis);
    f("isRepeatSlide", isRepeatSlide);
}

void SlideController::Select(int) {
    SetStartPos(Input::PointerPosition());
    isSelected = true;
}

void SlideController::OnUpdate(float) {
    if (!isSelected) return;
    const Gesture gesture = Follow(TouchPhase::Moved);
    if (gesture == Gesture::Ends) isSelected = false;
    if (gesture != Gesture::Acts) return;

    const Vec2 pointer = Input::PointerPosition();
    // A repeating slide measures from the last frame's pointer, a single one from the press, so
    // that small steps add up: with slideDis at 60, frames of 25 pixels fire on the third, at 75.
    const bool fires =
        isRepeatSlide ? Passes(pointer - _lastPos, repeatDis) : !isTrigger && Passes(pointer - startPos, slideDis);
    _lastPos = pointer;
    if (!fires) return;
    isTrigger = true;
    Level().SlideHappen(Object());
}

bool SlideController::Passes(Vec2 moved, float limit) const {
    if (std::abs(moved.y) > limit) return true;
    switch (slideType) {
        case SlideType::Left:
            return -moved.x > limit;
        case SlideType::Right:
            return moved.x > limit;
        case SlideType::Left_Right:
        case SlideType::AllDir:
            return std::abs(moved.x) > limit;
        // Up, Down and Up_Down end here, as the vertical test above has already failed.
        default:
            return false;
    }
}

void ColliderController::Bind(Fields& f) { f("target", target); }

void ColliderController::OnContact(ContactKind kind, SceneObject other) {
    BaseLevel& level = *Object().GetInParents<BaseLevel>();
    // Indexed by `kind` below, so the order must follow that of ContactKind.
    const Event<SceneObject, SceneObject>* const events[] = {&level.ColliderHappen, &level.ColliderFinish,
                                                             &level.CollisionHappen, &level.CollisionFinish};
    // Handlers may rename objects and change the list, so the matches are settled first.
    std::vector<SceneObject> matches = target;
    // The empty check comes first, so that no empty entry is asked for its name.
    std::erase_if(matches, [&](SceneObject entry) { return !entry || entry.Name() != other.Name(); });
    // Handlers receive the listed entry, not `other`; an entry listed twice raises the event
    // twice.
    for (const SceneObject entry : matches) (*events[static_cast<int>(kind)])(Object(), entry);
}
