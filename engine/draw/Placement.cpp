/*
 * Walks the scene tree depth first, carrying the transform, clip, opacity and depth gathered so
 * far, and records a copy for each node with components. The list is then sorted stably, so that
 * objects with equal keys stay in the order of the walk, parents before children.
 */
#include "engine/draw/Placement.h"

#include <tuple>

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Clip.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Node.h"

namespace {

// `at` is taken by value, so what a node changes reaches its descendants but not its siblings.
void Place(Node& node, Placement at, std::vector<Placement>& placed) {
    const Affine local = node.LocalToParent();
    at.node = &node;
    at.toScreen = at.toScreen * local;
    at.toScreenSquashed = at.toScreenSquashed * Affine{local.x * node.squash, local.y * node.squash, local.origin};
    at.opacity *= node.opacity;
    at.z += node.z;
    // A node's own order replaces the inherited one, whereas z adds up.
    at.order = node.order.value_or(at.order);

    const SceneObject object(&node);
    if (object.Get<Canvas>()) at.onCanvas = true;
    if (const auto graphic = object.Get<Graphic>()) at.queue = graphic->renderQueue;
    if (!node.components.empty()) placed.push_back(at);

    // This comes after the push, so a clip bounds the node's descendants and not the node itself.
    if (const auto clip = object.Get<Clip>(); clip && clip->IsEnabled()) {
        const Rect window = at.toScreen.Bounds(object.LocalRect());
        at.clip = window.Intersection(at.clip.value_or(window));
    }
    for (const auto& child : node.children) {
        if (child->active) Place(*child, at, placed);
    }
}

}  // namespace

std::vector<Placement> PlaceObjects(SceneObject root) {
    const float pixelsPerUnit = Screen::Size().y / Camera::Height;
    const Affine camera{{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Screen::Size() / 2.f};
    std::vector<Placement> placed;
    Place(root.Data(), {.toScreen = camera, .toScreenSquashed = camera}, placed);
    std::ranges::stable_sort(placed, {}, [](const Placement& p) {
        return p.onCanvas ? std::tuple(true, 0, 0, 0.f) : std::tuple(false, p.order, p.queue, -p.z);
    });
    return placed;
}
