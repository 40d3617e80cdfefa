#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Where and how an active object appears on the screen.
struct Placement {
    Node* node = nullptr;
    Affine toScreen;
    Affine toScreenSquashed;
    std::optional<Rect> clip;
    float opacity = 1;
    float z = 0;
    int order = 0;
    int queue = 0;
    bool onCanvas = false;
};

/// Every active object that has a component, from back to front: the world by sorting order, depth and hierarchy, then
/// the canvas by hierarchy.
std::vector<Placement> PlaceObjects(SceneObject root);
