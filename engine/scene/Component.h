#pragma once

#include <functional>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/timing/OneShotTimer.h"
#include "engine/timing/Routine.h"

class Fields;

enum class ContactKind { TriggerBegin, TriggerEnd, CollisionBegin, CollisionEnd };

/// One finger's press, as the pressed object and its ancestors see it, nearest first.
struct Pointer {
    Vec2 position{};  ///< Screen pixels.
    Vec2 start{};
    Vec2 delta{};
    bool overTarget = true;            ///< On release: the finger is still on what it pressed.
    const Component* owner = nullptr;  ///< Who has claimed the press; a scroll view takes it from a button.
};

/// A piece of behaviour on a scene object. The engine calls its steps.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject Object() const { return SceneObject(node); }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }

    // Delays run in game time, go on while the object is hidden, and end with it.
    OneShotTimer After(float seconds, std::function<void()> action);
    /// Like After, but CancelInvoke stops it too.
    OneShotTimer Invoke(float seconds, std::function<void()> action);
    OneShotTimer InvokeRepeating(float firstAfter, float period, std::function<void()> action);
    void CancelInvoke();
    /// Runs the routine at once, up to its first wait.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Names the fields that a template sets.
    virtual void Bind(Fields&) {}
    /// Runs as soon as the whole template stands, on hidden objects too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Runs once, before the first frame in which the component is running.
    virtual void OnStart() {}
    virtual void OnPhysicsStep(float /*dt*/) {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnLateUpdate() {}
    virtual void OnContact(ContactKind, SceneObject /*other*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

    /// Whether the object's rectangle catches presses. Its colliders always do.
    virtual bool TakesPresses() const { return false; }
    virtual void OnPointerDown(Pointer&) {}
    /// Every frame while the finger is down.
    virtual void OnPointerDrag(Pointer&) {}
    virtual void OnPointerUp(Pointer&) {}

    /// Lower runs earlier; equals keep the scene's order.
    virtual int CreationPriority() const { return 0; }
    virtual int UpdatePriority() const { return 0; }
    /// Whether OnUpdate is still called while game time stands still.
    virtual bool RunsWhilePaused() const { return false; }

private:
    friend class Scene;
    friend struct Node;
    /// Calls OnEnable or OnDisable if that has changed.
    void AnnounceRunning();

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
};
