#pragma once

#include "engine/scene/Component.h"

/// Hands each of its steps to a test, by name: "Start", or "TriggerBegin" with the other object.
class Probe final : public Component {
public:
    /// Hears every probe, so that creation steps can be seen too.
    static inline std::function<void(Probe&, std::string_view step, SceneObject other)> listener;

    SceneObject partner;

    void Bind(Fields& f) override;
    int CreationPriority() const override { return priority; }
    int UpdatePriority() const override { return priority; }

    void OnCreate() override { Tell("Create"); }
    void OnEnable() override { Tell("Enable"); }
    void OnDisable() override { Tell("Disable"); }
    void OnStart() override { Tell("Start"); }
    void OnPhysicsStep(float) override { Tell("Physics"); }
    void OnUpdate(float) override { Tell("Update"); }
    void OnLateUpdate() override { Tell("Late"); }
    void OnDestroy() override { Tell("Destroy"); }
    void OnPointerDown(Pointer&) override { Tell("Down"); }
    void OnPointerUp(Pointer&) override { Tell("Up"); }
    void OnContact(ContactKind kind, SceneObject other) override;

private:
    void Tell(std::string_view step, SceneObject other = {});

    int priority = 0;
};
