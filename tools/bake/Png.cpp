#include "tools/bake/Png.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdint>

namespace bake {
namespace {

struct Rgba {
    uint8_t red, green, blue, alpha;
};

// Sums premultiplied pixels; dividing by the summed alpha gives their straight colour.
struct ColourSum {
    uint32_t red = 0, green = 0, blue = 0, alpha = 0;

    void Add(uint32_t argb) {
        alpha += argb >> 24;
        red += (argb >> 16) & 0xff;
        green += (argb >> 8) & 0xff;
        blue += argb & 0xff;
    }
    uint8_t Straight(uint32_t channel) const { return alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha; }
};

Rgba StraightPixel(const uint32_t* pixels, int width, int height, int x, int y) {
    ColourSum sum;
    sum.Add(pixels[y * width + x]);
    const uint8_t alpha = sum.alpha;
    if (alpha == 0) {
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                sum.Add(pixels[row * width + column]);
            }
        }
    }
    return {sum.Straight(sum.red), sum.Straight(sum.green), sum.Straight(sum.blue), alpha};
}

}  // namespace

void WritePng(const Surface& surface, const std::filesystem::path& file) {
    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::vector<Rgba> straight;
    straight.reserve(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) straight.push_back(StraightPixel(pixels, width, height, x, y));
    }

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
