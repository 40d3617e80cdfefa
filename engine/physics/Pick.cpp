/*
 * Sorts the objects that the physics world finds at a point so that the one a press should reach
 * comes first. PickAll and PickedBefore compare by the same key and therefore agree.
 */
#include "engine/physics/Pick.h"

#include <tuple>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace {

/// Orders objects as a walk through the scene meets them.
std::vector<long> PlaceInHierarchy(SceneObject object) {
    std::vector<long> place;
    for (; object.Parent(); object = object.Parent()) {
        const auto siblings = object.Parent().Children();
        // Put in front, so that the place reads from the root down: {1, 0} is the first child of
        // the root's second child.
        place.insert(place.begin(), std::ranges::find(siblings, object) - siblings.begin());
    }
    return place;
}

// The greatest key wins: the smallest z, then the highest sorting order, then the later place, so
// that a child beats its parent.
auto PickOrder(SceneObject hit) { return std::tuple(-hit.WorldZ(), hit.SortingOrder(), PlaceInHierarchy(hit)); }

}  // namespace

bool PickedBefore(SceneObject a, SceneObject b) { return PickOrder(a) > PickOrder(b); }

std::vector<SceneObject> PickAll(Vec2 point, std::optional<int> layer) {
    std::vector<SceneObject> hits = Engine::Current().physics.ObjectsAt(point);
    if (layer) std::erase_if(hits, [&](SceneObject hit) { return hit.Layer() != *layer; });
    std::ranges::sort(hits, std::greater{}, PickOrder);
    return hits;
}

SceneObject Pick(Vec2 point, std::optional<int> layer) {
    const auto hits = PickAll(point, layer);
    return hits.empty() ? SceneObject{} : hits.front();
}

Vec2 PressPoint(SceneObject object) {
    const auto collider = object.Get<Collider>();
    return collider ? collider->Centre() : object.ToWorld(object.LocalRect().Centre());
}
