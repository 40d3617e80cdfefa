#pragma once

#include "engine/scene/Component.h"

class Painter;

/// Anything that is drawn.
class Graphic : public Component {
public:
    Color color = White;
    /// Among equal sorting orders, a higher queue is drawn later.
    int renderQueue = 3000;

    /// What it covers when its object has no layout rectangle.
    virtual Rect NaturalRect() const { return {}; }
    /// Draws in the object's own units.
    virtual void Paint(Painter& painter) = 0;
};
