/*
 * Paints one flat quad over a bound `rect`, which is also its natural size, and does not follow
 * the object's layout rectangle.
 */
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"

namespace {

/// A flat rectangle, for backdrops.
class Fill final : public Graphic {
    void Bind(Fields& f) override {
        f("color", color);
        f("rect", rect);
    }
    Rect NaturalRect() const override { return rect; }
    void Paint(Painter& painter) override { painter.Quad({}, rect, color); }

    Rect rect;
};

REGISTER_COMPONENT(Fill);

}  // namespace
