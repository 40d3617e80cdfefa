#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class BaseLevel;

/// Follows a press once the dispatcher has selected it, and raises one of the level's events.
class BaseController : public Component {
public:
    /// Clear it to drop what the finger holds.
    bool isSelected = false;
    int FingerIndex = 0;
    bool isMultiFinger = false;

    /// The tag that leads the dispatcher to this kind of controller.
    virtual const char* Tag() const = 0;
    virtual void Select(int /*finger*/) { isSelected = true; }

    void OnCreate() override;
    /// A stale selection would seize the next press, wherever it lands.
    void OnDisable() override { isSelected = false; }
    int UpdatePriority() const override { return -1; }

protected:
    /// What the finger does in this frame. A lone pointer acts for as long as it is held; with several fingers, a touch
    /// acts only in the `acting` phase.
    enum class Gesture { None, Acts, Ends };
    Gesture Follow(TouchPhase acting, int finger = 0) const;
    bool UsesTouches() const { return isMultiFinger && !Input::Touches().empty(); }
    BaseLevel& Level() const;
};
