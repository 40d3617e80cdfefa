/*
 * Caches the axes and active flag of nodes, which have to be refreshed after a change, while
 * anchor points and layout rectangles are worked out from the parent at every call.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"

Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(std::make_shared<Node>());
    child.name = std::move(childName);
    child.parent = this;
    return child;
}

void Node::UpdateAxes() {
    const Affine turn = Affine::Rigid({}, angle);
    const Vec2 mirror{std::cos(glm::radians(yAngle)), 1};
    axes = {turn.x * scale.x * mirror, turn.y * scale.y * mirror, {}};
}

void Node::UpdateActive() {
    // If this flag stands, so do those below. The root has no parent and must not come here.
    if (active == (activeSelf && !destroyed && parent->active)) return;
    Walk([](Node& node) { node.active = node.activeSelf && !node.destroyed && node.parent->active; });
    // Runs after all flags are set and over a separate list, so callbacks may add nodes.
    for (Component* component : AllComponents()) component->AnnounceRunning();
}

Vec2 Node::AnchorPoint() const {
    if (!layout || !parent->layout) return {};
    return parent->LayoutRect().At(glm::mix(layout->anchorMin, layout->anchorMax, layout->pivot));
}

Rect Node::LayoutRect() const {
    if (!layout) return {};
    Vec2 size = layout->size;
    if (layout->anchorMin != layout->anchorMax) {
        // A parent 200 wide, anchors 0 and 1 and a size of -20 give 180.
        size += parent->LayoutRect().Size() * (layout->anchorMax - layout->anchorMin);
    }
    return {-size * layout->pivot, size * (1.f - layout->pivot)};
}

std::vector<Component*> Node::AllComponents() {
    std::vector<Component*> all;
    Walk([&](Node& node) {
        for (const auto& component : node.components) all.push_back(component.get());
    });
    return all;
}
