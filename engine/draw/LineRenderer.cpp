/*
 * Builds a thick line out of triangles, with an eight-sided disc at each point and a rectangle
 * back to the point before. A single point gives just a dot.
 */
#include "engine/draw/LineRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Bind(Fields& f) {
    f("color", color);
    f("width", width);
    f("points", points);
}

void LineRenderer::Paint(Painter& painter) {
    const float radius = width / 2;
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 to = points[i];
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float angle = 45.f * static_cast<float>(eighth);
            corners.insert(corners.end(), {to, to + Direction(angle) * radius, to + Direction(angle + 45) * radius});
        }
        if (i == 0) continue;
        const Vec2 from = points[i - 1];
        // Half the width, at right angles to the segment: a width of 0.04 puts the edges 0.02 to
        // either side.
        const Vec2 side = Direction(AngleOf(to - from) + 90) * radius;
        corners.insert(corners.end(), {from - side, to - side, to + side, from - side, to + side, from + side});
    }
    painter.Triangles(corners, color);
}
