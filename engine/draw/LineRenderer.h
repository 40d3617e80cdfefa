#pragma once

#include <vector>

#include "engine/draw/Graphic.h"

/// A line with round joints through points in the object's own units, drawn as one batch.
class LineRenderer final : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 0.04f;

    void Bind(Fields& f) override;
    void Paint(Painter& painter) override;
};
