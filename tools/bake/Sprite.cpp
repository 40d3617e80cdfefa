/*
 * Turns one group of an SVG sheet into a trimmed, padded bitmap with its pivot. RenderSprite finds
 * the group and links its markup, and Render takes it from there: librsvg gives rough bounds, the
 * markup is drawn into a view of that size, the inked pixels are found and the picture is cropped
 * to them. Two frames of reference are in play: the view is measured from the pivot, the ink from
 * the top left of the drawing.
 */
#include "tools/bake/Sprite.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

constexpr double kDefaultDensity = 200;
// librsvg's bounds are approximate, so draw a little more and trim by the pixels.
constexpr int kSlack = 4;

struct Box {
    int x, y, width, height;
};

void Check(bool succeeded, GError*& error) {
    if (succeeded) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

// A document that shows the given pixels of the markup; the pivot is pixel (0, 0).
std::shared_ptr<RsvgHandle> Open(const std::string& markup, double scale, const Box& view) {
    // The translation stands outside the scale, so it counts in pixels: with view.x = -55 the
    // pivot lands on pixel 55.
    const auto svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )svg"
        R"svg(height="{}"><g id="all"><g transform="translate({} {}) scale({})">{}</g></g></svg>)svg",
        view.width, view.height, -view.x, -view.y, scale, markup);
    GError* error = nullptr;
    auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    Check(handle != nullptr, error);
    return {handle, g_object_unref};
}

Box RoughBounds(const std::string& markup, double scale) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // A view at (0, 0) shifts nothing, so the bounds come out relative to the pivot.
    const auto handle = Open(markup, scale, {0, 0, 1, 1});
    Check(rsvg_handle_get_geometry_for_layer(handle.get(), "#all", &viewport, &ink, nullptr, &error), error);
    // Start and size are rounded apart, which can fall short at the far edge: ink from 0.9 with a
    // width of 10 ends at 10.9, the rounded box at 10. The slack covers that too.
    return {int(std::floor(ink.x)) - kSlack, int(std::floor(ink.y)) - kSlack, int(std::ceil(ink.width)) + 2 * kSlack,
            int(std::ceil(ink.height)) + 2 * kSlack};
}

Surface Draw(const std::string& markup, double scale, const Box& view) {
    auto surface = MakeSurface(view.width, view.height);
    const RsvgRectangle viewport{0, 0, double(view.width), double(view.height)};
    GError* error = nullptr;
    const auto handle = Open(markup, scale, view);
    Check(rsvg_handle_render_document(handle.get(), MakePainter(surface).get(), &viewport, &error), error);
    // Finishes pending drawing, as InkBounds reads the memory directly.
    cairo_surface_flush(surface.get());
    return surface;
}

Box InkBounds(const Surface& surface) {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    // An ARGB32 row is exactly four bytes a pixel, so one pointer can run through all rows without
    // a stride.
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (*pixels++ == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) throw std::runtime_error("empty sprite");
    return {left, top, right - left + 1, bottom - top + 1};
}

// The box may reach past the source, as padding does around ink at its edge; cairo leaves those
// pixels transparent.
Surface Crop(const Surface& source, const Box& box) {
    auto cropped = MakeSurface(box.width, box.height);
    const auto painter = MakePainter(cropped);
    cairo_set_source_surface(painter.get(), source.get(), -box.x, -box.y);
    cairo_paint(painter.get());
    cairo_surface_flush(cropped.get());
    return cropped;
}

double PositiveNumber(pugi::xml_attribute attribute, double fallback) {
    if (!attribute) return fallback;
    // Text that is no number reads as 0 and is refused below. The fallback is not checked, so a
    // missing slice may be 0.
    const double value = attribute.as_double();
    if (value > 0) return value;
    throw std::runtime_error(fmt::format("{} must be a positive number", attribute.name()));
}

Sprite Render(pugi::xml_node group, const std::string& markup) {
    const double density = PositiveNumber(group.attribute("data-density"), kDefaultDensity);
    const double scale = density / kSvgUnitsPerWorldUnit;
    const Box view = RoughBounds(markup, scale);
    const auto drawing = Draw(markup, scale, view);
    const Box ink = InkBounds(drawing);
    const Box padded{ink.x - kPadding, ink.y - kPadding, ink.width + 2 * kPadding, ink.height + 2 * kPadding};
    // The pivot is moved from the view's frame into the cropped picture's: with view.x = -55 and
    // ink.x = 4, padded.x is 3 and pivotX is 55 - 3 = 52. It can lie outside the picture.
    return {.id = group.attribute("id").value(),
            .picture = Crop(drawing, padded),
            .width = padded.width,
            .height = padded.height,
            .pivotX = -view.x - padded.x,
            .pivotY = -view.y - padded.y,
            .density = density,
            .slice = PositiveNumber(group.attribute("data-slice"), 0) * scale};
}

}  // namespace

Surface MakeSurface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make a picture of {} x {} pixels", width, height));
    }
    return surface;
}

Painter MakePainter(const Surface& surface) { return {cairo_create(surface.get()), cairo_destroy}; }

Sprite RenderSprite(Linker& linker, const std::string& id) {
    const Sheet& sheet = linker.Main();
    const auto group = sheet.Find(id);
    if (!group) throw sheet.Error({}, fmt::format("there is no sprite '{}'", id));
    // Outside the try, so that the linker's own errors pass unchanged.
    const auto markup = linker.Link(group);
    try {
        return Render(group, markup);
    } catch (const std::runtime_error& error) {
        throw sheet.Error(group, error.what());
    }
}

}  // namespace bake
