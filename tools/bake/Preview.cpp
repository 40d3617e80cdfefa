/*
 * Draws the chosen sprites in rows on one page and writes it as a PNG. Each sprite is rendered and
 * measured into a Cell, LayOut stores positions in the cells and makes a page of the size they
 * need, and DrawCell paints label, picture and pivot mark. Drawing has to follow the layout, which
 * sets x and y.
 */
#include "tools/bake/Preview.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/Png.h"

namespace bake {
namespace {

constexpr double kPageWidth = 1600;
constexpr double kPixelsPerWorldUnit = 133.4;  // As on the reference screen.
constexpr double kLargestPicture = 760;
constexpr double kGap = 20;
constexpr double kFontSize = 14;
constexpr double kLineHeight = 17;
constexpr double kLabelHeight = 2 * kLineHeight + 6;

// A sprite's place on the page. It takes in the pivot, which may lie outside the picture.
struct Cell {
    Sprite sprite;
    std::string size;
    double scale, width, height;
    double x = 0, y = 0;
};

// The box reaches from the picture to the pivot on either side: a width of 100 takes 120 with
// pivotX at -20, and 130 with pivotX at 130.
Cell MakeCell(const Sprite& sprite) {
    const double width = std::max(sprite.width, sprite.pivotX) - std::min(0, sprite.pivotX);
    const double height = std::max(sprite.height, sprite.pivotY) - std::min(0, sprite.pivotY);
    // A density of 266.8 gives a scale of 0.5, but a box 2000 pixels long is held to 760 / 2000 =
    // 0.38.
    const double scale = std::min(kPixelsPerWorldUnit / sprite.density, kLargestPicture / std::max(width, height));
    const auto size = fmt::format("{:.2f} x {:.2f}", (sprite.width - 2 * kPadding) / sprite.density,
                                  (sprite.height - 2 * kPadding) / sprite.density);
    // An estimate, as there is no page yet to measure text on: ten characters count as 0.56 * 14 *
    // 10 = 78.4.
    const double labelWidth = 0.56 * kFontSize * std::max(sprite.id.size(), size.size());
    return {sprite, size, scale, std::max(width * scale, labelWidth), height * scale + kLabelHeight};
}

// Places the cells in rows and returns a page that just holds them.
Surface LayOut(std::vector<Cell>& cells) {
    double x = kGap, y = kGap, right = kGap, bottom = kGap;
    for (Cell& cell : cells) {
        if (x + cell.width + kGap > kPageWidth) {
            x = kGap;
            // bottom lies a gap below the tallest cell so far, so rows of uneven height do not
            // overlap.
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + cell.height + kGap);
    }
    // Both extents already include the closing gap. With no cells the page is 20 by 20.
    return MakeSurface(int(right), int(bottom));
}

void DrawPivot(cairo_t* page, double x, double y) {
    constexpr double kArm = 6;
    cairo_set_source_rgb(page, 1, 0, 0.8);
    cairo_set_line_width(page, 1.5);
    cairo_move_to(page, x - kArm, y);
    cairo_line_to(page, x + kArm, y);
    cairo_move_to(page, x, y - kArm);
    cairo_line_to(page, x, y + kArm);
    cairo_stroke(page);
}

void DrawCell(cairo_t* page, const Cell& cell) {
    const Sprite& sprite = cell.sprite;
    cairo_set_source_rgb(page, 0.23, 0.16, 0.15);
    // cairo places text by its baseline, hence the font size added to the top edge.
    cairo_move_to(page, cell.x, cell.y + kFontSize);
    cairo_show_text(page, sprite.id.c_str());
    cairo_move_to(page, cell.x, cell.y + kFontSize + kLineHeight);
    cairo_show_text(page, cell.size.c_str());

    // Matches the box in MakeCell. With pivotX at -20 and a scale of 0.5, the pivot sits on the
    // cell's left edge and the picture starts 10 further right.
    const double pivotX = cell.x + std::max(0, sprite.pivotX) * cell.scale;
    const double pivotY = cell.y + kLabelHeight + std::max(0, sprite.pivotY) * cell.scale;
    cairo_save(page);
    cairo_translate(page, pivotX, pivotY);
    cairo_scale(page, cell.scale, cell.scale);
    cairo_set_source_surface(page, sprite.picture.get(), -sprite.pivotX, -sprite.pivotY);
    cairo_paint(page);
    // Drops the scale, so that the pivot mark is the same size in each cell.
    cairo_restore(page);
    DrawPivot(page, pivotX, pivotY);
}

}  // namespace

void WritePreview(const std::filesystem::path& sheet, const std::filesystem::path& png, std::vector<std::string> ids) {
    Linker linker(sheet);
    if (ids.empty()) ids = linker.Main().SpriteIds();
    std::vector<Cell> cells;
    for (const auto& id : ids) cells.push_back(MakeCell(RenderSprite(linker, id)));

    const auto surface = LayOut(cells);
    const auto page = MakePainter(surface);
    cairo_set_source_rgb(page.get(), 1, 0xf6 / 255.0, 0xe9 / 255.0);
    cairo_paint(page.get());
    cairo_select_font_face(page.get(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(page.get(), kFontSize);
    for (const Cell& cell : cells) DrawCell(page.get(), cell);
    // WritePng reads the pixels directly, so pending drawing has to be finished first.
    cairo_surface_flush(surface.get());
    WritePng(surface, png);
}

}  // namespace bake
