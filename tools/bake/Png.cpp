/*
 * Converts a cairo surface into an RGBA PNG file. WritePng passes each pixel through Straight to
 * undo the premultiplied alpha, lets Bleed colour the clear pixels near the ink, and hands the
 * buffer to libpng. Bleed has to come second, since it copies colours that must already be
 * straight.
 */
#include "tools/bake/Png.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace bake {
namespace {

// The field order matches PNG_FORMAT_RGBA, as the array goes to libpng as it is.
struct Rgba {
    uint8_t red, green, blue, alpha;
};

Rgba Straight(uint32_t premultiplied) {
    const uint8_t alpha = premultiplied >> 24;
    const auto channel = [&](int shift) -> uint8_t {
        // Half of alpha is added to round to the nearest: 64 stored at alpha 128 gives (16320 +
        // 64) / 128 = 128.
        return alpha == 0 ? 0 : ((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha;
    };
    return {channel(16), channel(8), channel(0), alpha};
}

// Gives clear pixels the colour next to them, or scaling would mix black into the edges. The game halves a picture
// that it draws small, so one pixel is not far enough.
void Bleed(std::vector<Rgba>& pixels, int width, int height) {
    constexpr int reach = 6;
    // Kept apart from alpha, because a filled pixel stays at alpha 0 and could not be told from an
    // untouched one.
    std::vector<bool> coloured(pixels.size());
    std::vector<int> edge;
    for (int at = 0; at < std::ssize(pixels); ++at) {
        coloured[at] = pixels[at].alpha != 0;
        if (coloured[at]) edge.push_back(at);
    }
    for (int step = 0; step < reach; ++step) {
        // The exchange empties edge while the old ring is walked, so pixels filled now wait for
        // the next step and colour spreads one pixel at a time.
        for (const int from : std::exchange(edge, {})) {
            const int x = from % width, y = from / width;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    const int to = row * width + column;
                    if (coloured[to]) continue;
                    coloured[to] = true;
                    pixels[to] = {pixels[from].red, pixels[from].green, pixels[from].blue, 0};
                    edge.push_back(to);
                }
            }
        }
    }
}

}  // namespace

void WritePng(const Surface& surface, const std::filesystem::path& file) {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    // Read as one run of width * height words, so the surface must have 32-bit pixels and no
    // padding between rows.
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::vector<Rgba> straight(size_t(width) * height);
    std::transform(pixels, pixels + straight.size(), straight.begin(), Straight);
    Bleed(straight, width, height);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // No row filters: undoing them slows decoding, and flat colours gain little.
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    }
}

}  // namespace bake
