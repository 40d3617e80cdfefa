/*
 * Turns the raw pointer or touch state into the gesture that the controllers act on, and gives an
 * untagged object its controller's tag.
 */
#include "interaction/BaseController.h"

#include "core/BaseLevel.h"

void BaseController::OnCreate() {
    if (Object().Tag().empty()) Object().SetTag(Tag());
}

BaseController::Gesture BaseController::Follow(TouchPhase acting, int finger) const {
    if (!UsesTouches())
        return Input::PointerHeld() ? Gesture::Acts : Input::PointerUp() ? Gesture::Ends : Gesture::None;
    const auto touches = Input::Touches();
    // An index past the current touches falls back to touch 0, which exists because UsesTouches()
    // has just held.
    const TouchPhase phase = touches[finger < std::ssize(touches) ? finger : 0].phase;
    return phase == acting ? Gesture::Acts : phase == TouchPhase::Ended ? Gesture::Ends : Gesture::None;
}

BaseLevel& BaseController::Level() const { return *Object().GetInParents<BaseLevel>(); }
