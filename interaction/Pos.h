#pragma once

#include "engine/scene/SceneObject.h"

/// A place in a row, and the figure that stands on it.
struct Pos {
    SceneObject _pos;
    SceneObject _people;
    bool _hadDrag = false;  ///< The figure is being moved, or glides back.
};
