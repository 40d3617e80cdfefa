#pragma once

#include "engine/draw/Graphic.h"

/// Shows a sprite about the object's origin, at its own size in world units.
class SpriteRenderer : public Graphic {
public:
    Sprite sprite;
    bool flipX = false;

    void Bind(Fields& f) override;
    Rect NaturalRect() const override { return sprite ? sprite->bounds : Rect{}; }
    void Paint(Painter& painter) override;
};
