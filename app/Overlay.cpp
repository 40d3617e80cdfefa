/*
 * Builds the help card and the resting finger's mark out of flat-coloured shapes and textured
 * quads. Sizes are given in page units and scaled to the screen's pixels. Batches are listed from
 * back to front, so the order of the calls decides what covers what.
 */
#include "app/Overlay.h"

#include "engine/text/TextLayout.h"

namespace {

const Color Ink = Rgb(0x4a3428);
const Color Paper = Rgb(0xfff8e7);
const Color KeyColor = Rgb(0xffd45e);
const Color Shade{0, 0, 0, 0.55f};
const Color FingerColor{0.95f, 0.42f, 0.35f, 0.75f};

struct HelpRow {
    const char* control;
    const char* effect;
};

constexpr HelpRow HelpRows[] = {
    {"Left click", "Your finger: tap, hold, drag and swipe."},
    {"Right click", "Rest a finger there; the left button is now a second one. Right click again to lift it."},
    {"Arrow keys", "Hold the walk and jump buttons."},
    {"Q and E", "Tilt the phone left and right."},
    {"F", "Turn the phone upside down, or back."},
    {"F1", "Show or hide this card."},
};

/// Lengths here are in a unit that makes a page of 750 by 1000 fit the screen.
float PixelsPerUnit(PixelSize screen) { return std::min(screen.x / 750.f, screen.y / 1000.f); }

// Walks round the outline, a quarter circle at each corner, and the straight sides come from
// joining one arc to the next. With a radius of half the box's side the four centres meet and the
// shape is a disc, as `DrawRestingFinger` uses it.
Batch RoundedBox(const Rect& box, float radius, Color color) {
    constexpr int CornerSteps = 8;
    const Rect centres{box.min + radius, box.max - radius};
    // Must keep step with the angles below: corner 0 is the top right, swept from 0 to 90 degrees,
    // corner 1 the top left, from 90 to 180.
    const Vec2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    Batch batch{.color = color};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= CornerSteps; ++step) {
            const Vec2 out = Direction(90.f * corner + 90.f * step / CornerSteps);
            batch.vertices.push_back({centres.At(corners[corner]) + out * radius});
        }
    }
    // A fan from vertex 0, which fills the shape because it is convex: 4 corners of 9 points make
    // 36 vertices and 34 triangles.
    for (int i = 2; i < std::ssize(batch.vertices); ++i) batch.indices.insert(batch.indices.end(), {0, i - 1, i});
    return batch;
}

// Texture rows run down while y runs up, so the bottom corners take 1 as their second coordinate.
Batch Quad(const Rect& box, Color color, std::shared_ptr<Texture> texture = nullptr) {
    return {.texture = std::move(texture),
            .color = color,
            .vertices = {{box.min, {0, 1}}, {box.At({1, 0}), {1, 1}}, {box.max, {1, 0}}, {box.At({0, 1}), {0, 0}}},
            .indices = {0, 1, 2, 0, 2, 3}};
}

}  // namespace

void DrawRestingFinger(DrawList& picture, Vec2 position) {
    const float unit = PixelsPerUnit(picture.screen);
    const auto disc = [&](float radius, Color color) {
        picture.batches.push_back(RoundedBox(Rect::Around(position, Vec2(2 * radius * unit)), radius * unit, color));
    };
    // Drawn first, the wider pale disc is left showing as a rim of 6 units.
    disc(30, {1, 1, 1, 0.7f});
    disc(24, FingerColor);
}

std::vector<Batch> HelpCard(PixelSize screen) {
    const float unit = PixelsPerUnit(screen);
    std::vector<Batch> batches{Quad({{}, screen}, Shade)};
    // Places are measured from the screen's centre, y up. At 750x1334 a unit is one pixel, so a
    // centre of {0, 375} lands on pixel (375, 1042).
    const auto place = [&](Vec2 centre, Vec2 size) {
        return Rect::Around(Vec2(screen) / 2.f + centre * unit, size * unit);
    };
    const auto plate = [&](Vec2 centre, Vec2 size, float radius, Color color) {
        constexpr float Outline = 4;
        // The radius grows by the same 4 as each side, which keeps the border even round the
        // corners.
        batches.push_back(RoundedBox(place(centre, size + 2 * Outline), (radius + Outline) * unit, Ink));
        batches.push_back(RoundedBox(place(centre, size), radius * unit, color));
    };
    const auto write = [&](const char* text, Vec2 centre, Vec2 size, float em, float align) {
        const TextLayout layout(text, {.size = em * unit, .align = {align, 0.5f}}, place(centre, size));
        for (const TextPicture& line : layout.Render(1)) batches.push_back(Quad(line.rect, Ink, line.texture));
    };

    plate({}, {680, 900}, 36, Paper);
    write("Your desktop is a phone", {0, 375}, {620, 70}, 44, 0.5f);
    // Six rows, 124 apart, run from 265 down to -355, where the text box ends at -413, inside the
    // card's edge at -450. A seventh, at -479, would fall off the card.
    float y = 265;
    for (const HelpRow& row : HelpRows) {
        plate({-215, y}, {180, 64}, 16, KeyColor);
        write(row.control, {-215, y}, {180, 64}, 27, 0.5f);
        write(row.effect, {110, y}, {420, 116}, 26, 0);
        y -= 124;
    }
    return batches;
}
