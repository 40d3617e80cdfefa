#pragma once

#include <string_view>

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Pick.h"

/// The frontmost object with a collider at a screen position, or none.
inline SceneObject PointRaycast(Vec2 pixels = Input::PointerPosition()) { return Pick(Camera::ScreenToWorld(pixels)); }

/// Whether that object has this name.
inline bool PointsAt(std::string_view name, Vec2 pixels = Input::PointerPosition()) {
    const SceneObject hit = PointRaycast(pixels);
    return hit && hit.Name() == name;
}
