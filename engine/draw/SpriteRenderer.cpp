/*
 * Reads a sprite's fields and paints it as one quad that includes the clear texels round it.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Fields& f) {
    f.Optional("sprite", sprite);
    f("color", color);
    f("flipX", flipX);
}

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite) return;
    // A factor of -1 leaves min.x greater than max.x, which mirrors the quad about the pivot.
    const Vec2 flip{flipX ? -1 : 1, 1};
    const Rect bounds = sprite->TextureBounds();
    painter.Quad(sprite->texture, {bounds.min * flip, bounds.max * flip}, color);
}
