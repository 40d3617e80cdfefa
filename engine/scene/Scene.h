#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

/// Owns every object and walks their components through their lives. Memory is freed only in `Sweep`, so a callback
/// may create and destroy whatever it likes.
class Scene {
public:
    Scene();
    /// The nameless object above all others.
    SceneObject Root() const { return SceneObject(root.get()); }

    static void Attach(Node& node, const std::shared_ptr<Component>& component);
    /// Runs the creation steps of newly attached components, by priority.
    void Create(std::vector<Component*> components);
    void Destroy(Node& node);

    /// Runs the start steps that are due.
    void StartNew();
    /// Calls `step` on every running component that has started, by priority.
    void Each(const std::function<void(Component&)>& step);
    /// Frees what was destroyed.
    void Sweep();

private:
    std::shared_ptr<Node> root;
    std::vector<Component*> waiting;
    std::vector<Component*> started;
    std::vector<Ref<Node>> doomed;
};
