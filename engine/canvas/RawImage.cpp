/*
 * Borrows the texture and bounds of a bound sprite, without keeping the sprite, and paints the
 * whole texture over the object's rectangle.
 */
#include "engine/canvas/RawImage.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(RawImage);

void RawImage::Bind(Fields& f) {
    Sprite sprite;
    f("sprite", sprite);
    f("color", color);
    texture = sprite->texture;
    spriteBounds = sprite->TextureBounds();
}

void RawImage::Paint(Painter& painter) { painter.Quad(texture, Object().LocalRect(), color); }
