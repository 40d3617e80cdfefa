#pragma once

#include "engine/draw/SpriteRenderer.h"

/// Fills the object's rectangle with a sprite, nine-sliced if it has a border, or with a flat colour. Without a
/// rectangle the sprite has its own size in canvas units.
class Image final : public SpriteRenderer {
public:
    enum class FillFrom { Left, Right, Bottom, Top };

    /// How much of the picture is shown, 0 to 1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool blocksPresses = false;

    void Bind(Fields& f) override;
    Rect NaturalRect() const override;
    void Paint(Painter& painter) override;
    bool TakesPresses() const override { return blocksPresses; }

private:
    Rect FilledPart(Rect rect) const;

    bool preserveAspect = false;
};
