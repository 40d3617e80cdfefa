/*
 * Paints a flat rectangle, or a sprite as a grid of three by three cells. Paint first settles the
 * rectangle and the scale, then cuts each cell to the filled part, so that a partial fill uncovers
 * the picture instead of squeezing it. Mirroring comes last and moves only positions, not texture
 * shares.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Canvas.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(Image);

void Image::Bind(Fields& f) {
    SpriteRenderer::Bind(f);
    f("fillAmount", fillAmount);
    f("fillFrom", fillFrom, {"Left", "Right", "Bottom", "Top"});
    f("preserveAspect", preserveAspect);
    f("blocksPresses", blocksPresses);
}

Rect Image::NaturalRect() const {
    const Rect bounds = SpriteRenderer::NaturalRect();
    return {bounds.min * Canvas::UnitsPerSpriteUnit, bounds.max * Canvas::UnitsPerSpriteUnit};
}

Rect Image::FilledPart(Rect rect) const {
    // Relies on the order of FillFrom, where the two horizontal sides come first.
    const int axis = fillFrom <= FillFrom::Right ? 0 : 1;
    // At a width of 200 and a fill of 0.25, 150 is empty, and filling from the left keeps the
    // first 50.
    const float empty = rect.Size()[axis] * (1 - std::clamp(fillAmount, 0.f, 1.f));
    if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom) {
        rect.max[axis] -= empty;
    } else {
        rect.min[axis] += empty;
    }
    return rect;
}

void Image::Paint(Painter& painter) {
    Rect rect = Object().LocalRect();
    if (!sprite) return painter.Quad({}, FilledPart(rect), color);

    const Vec2 size = sprite->bounds.Size();
    Vec2 scale = rect.Size() / size;
    if (preserveAspect) {
        scale = Vec2(std::min(scale.x, scale.y));
        rect = Rect::Around(rect.Centre(), size * scale);
    }
    if (sprite->slice > 0) {
        // Corners keep their size for as long as they fit.
        const float room = std::min(rect.Size().x, rect.Size().y) / (2 * sprite->slice);
        // With a slice of 0.5 in a canvas rectangle 60 high, `room` is 60, so the scale drops from
        // 100 to 60 and two corners of 30 just fit.
        scale = Vec2(std::min(painter.OnCanvas() ? Canvas::UnitsPerSpriteUnit : 1, room));
    }

    // The clear rim is drawn too: it smooths the edge.
    const Rect outer{rect.min - sprite->texel * scale, rect.max + sprite->texel * scale};
    const Rect shown = FilledPart(outer);
    const float border = sprite->slice > 0 ? sprite->slice + sprite->texel : 0;
    const Vec2 share = border / sprite->TextureBounds().Size();
    const Vec2 places[] = {outer.min, outer.min + border * scale, outer.max - border * scale, outer.max};
    const Vec2 shares[] = {{0, 0}, share, 1.f - share, {1, 1}};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{places[column].x, places[row].y}, {places[column + 1].x, places[row + 1].y}};
            const Rect source{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            Rect piece = cell.Intersection(shown);
            // Without a slice the outer cells have no size. They must be skipped before the
            // division by the cell's size below.
            if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;
            const Rect part{source.At((piece.min - cell.min) / cell.Size()),
                            source.At((piece.max - cell.min) / cell.Size())};
            // About a centre of 50, a piece from 0 to 30 comes to run from 100 to 70. Its ends are
            // crossed while its texture part is unchanged, which mirrors the picture.
            if (flipX) {
                piece.min.x = 2 * rect.Centre().x - piece.min.x;
                piece.max.x = 2 * rect.Centre().x - piece.max.x;
            }
            painter.Quad(sprite->texture, piece, color, part);
        }
    }
}
