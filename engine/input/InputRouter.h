#pragma once

#include <map>
#include <vector>

#include "engine/input/TouchTracker.h"
#include "engine/scene/Component.h"

class InputField;

/// The frontmost object whose rectangle takes a press at these pixels.
struct PressTarget {
    SceneObject object;
    bool onCanvas = false;

    /// Whether the canvas keeps this press from reaching `wanted`.
    bool Covers(SceneObject wanted) const;
};
PressTarget PressTargetAt(Vec2 pixels);

/// Gives each finger to the canvas or to the level, and typing to the focused field.
class InputRouter {
public:
    void Route(DeviceInput input);
    /// Lets the level see this frame's touches.
    void ShowFrame() { perFrame.Publish(); }
    void BeginPhysicsStep();
    void EndPhysicsStep() { inPhysicsStep = false; }

    /// The touches that the game world sees, not the canvas: this frame's, or this physics step's within one. "Level"
    /// as in the level of the world, under the canvas; it holds whether or not a level is open.
    const TouchTracker& Level() const { return inPhysicsStep ? perStep : perFrame; }
    const TouchTracker& Everything() const { return everything; }
    const DeviceInput& Latest() const { return latest; }

    bool multiTouch = true;
    Ref<InputField> focus;

private:
    struct Press {
        Pointer pointer;
        SceneObject target;
        std::vector<Ref<Component>> listeners;
        bool inLevel = false;
    };
    Press Begin(Vec2 position);
    void RouteFinger(const Finger& finger);
    void RouteTyping();

    DeviceInput latest;
    std::map<int, Press> presses;
    TouchTracker everything;
    TouchTracker perFrame;
    TouchTracker perStep;
    bool inPhysicsStep = false;
    bool keyboardShown = false;
};
