#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

class Component;

/// A layout rectangle. With anchors apart, `size` is what it has more than the stretch between them.
struct Layout {
    Vec2 size{};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
};

/// What a SceneObject refers to. Only the engine uses it directly.
struct Node : std::enable_shared_from_this<Node> {
    std::string name;
    std::string tag;
    int layer = 0;
    std::optional<int> order;
    float opacity = 1;
    float squash = 1;

    Vec2 position{};  ///< From the anchor, if there is a layout.
    float z = 0;
    Vec2 scale{1, 1};
    float angle = 0;
    float yAngle = 0;
    Affine axes;  ///< Scale and rotation; kept by UpdateAxes.
    std::optional<Layout> layout;

    bool activeSelf = true;
    bool active = false;  ///< With all its ancestors, and not destroyed.
    bool destroyed = false;

    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Component>> components;

    Node& AddChild(std::string childName);
    void UpdateAxes();
    /// Brings `active` up to date here and below, then tells the components.
    void UpdateActive();
    Vec2 AnchorPoint() const;
    Rect LayoutRect() const;
    Affine LocalToParent() const { return {axes.x, axes.y, position + AnchorPoint()}; }
    Affine LocalToWorld() const { return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

    /// This node and all below it, parents first. `visit` must not change the hierarchy.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : children) child->Walk(visit);
    }
    /// The components here and below, in hierarchy order.
    std::vector<Component*> AllComponents();
};
