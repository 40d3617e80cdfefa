#pragma once

#include <memory>

#include "engine/draw/Graphic.h"
#include "engine/draw/Texture.h"

/// Stretches a whole texture over the object's rectangle. Without one it lies where its sprite would, in world units.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Bind(Fields& f) override;
    Rect NaturalRect() const override { return spriteBounds; }
    void Paint(Painter& painter) override;

private:
    Rect spriteBounds;
};
