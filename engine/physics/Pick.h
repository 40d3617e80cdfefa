#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The objects with a pickable collider at a world point, frontmost first: by depth, sorting order, then hierarchy.
std::vector<SceneObject> PickAll(Vec2 point, std::optional<int> layer = {});
/// Whether a press where both have a pickable collider goes to `a`.
bool PickedBefore(SceneObject a, SceneObject b);
/// The frontmost of them, or none.
SceneObject Pick(Vec2 point, std::optional<int> layer = {});

/// Where a finger aims to press the object: the middle of its collider, or else of its rectangle.
Vec2 PressPoint(SceneObject object);
