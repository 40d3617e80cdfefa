/*
 * Fills triangles on a bitmap row by row. FillTriangle() sorts the corners by height, works out
 * how the texture coordinates change per column and per row, and finds the span of pixels in each
 * row whose centres lie inside. Without a texture the span is filled with one colour; otherwise
 * each pixel is sampled, tinted and blended. Colours are mixed four channels at once in a 64-bit
 * integer.
 */
#include "engine/draw/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace {

using Precise = glm::dvec2;

// A texel with 16 bits for each channel, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide LowBytes = 0x00ff00ff00ff00ff;
// Half of 256 in each channel, so that the shift in Mix() rounds to the nearest. The greatest sum,
// 255 * 256 + 128 = 65408, still fits in 16 bits, so no channel carries into the next.
constexpr Wide Halves = 0x0080008000800080;

// 0xDDCCBBAA becomes 0x00DD00BB00CC00AA. The channels lie out of order, which does not matter to
// Mix(), and Narrow() puts them back.
Wide Widen(Texel texel) {
    const Wide bits = std::bit_cast<std::uint32_t>(texel);
    return (bits | bits << 24) & LowBytes;
}

Texel Narrow(Wide wide) { return std::bit_cast<Texel>(static_cast<std::uint32_t>(wide | wide >> 24)); }

// `share` is 0 to 256.
Wide Mix(Wide from, Wide to, unsigned share) { return (from * (256 - share) + to * share + Halves) >> 8 & LowBytes; }

// Texture coordinates in 1/65536 texel, so that a row's are stepped by adding.
using Fixed = std::int64_t;
constexpr double FixedOne = 65536;

// The clamp keeps the product within 64 bits: 1e12 * 65536 is about 6.6e16.
Fixed ToFixed(double texels) { return std::llround(std::clamp(texels, -1e12, 1e12) * FixedOne); }

// Bilinear; null where all four texels are clear, which is most of the box round a sprite.
std::optional<Wide> Sample(const Bitmap& texture, Fixed u, Fixed v) {
    // Coordinates past the edge are held at the outermost texel. Inside, a u of 98304, or 1.5
    // texels, gives x = 384: texel 1, with a share of 128 in 256 for texel 2.
    const Fixed lastX = static_cast<Fixed>(texture.size.x - 1) << 16;
    const Fixed lastY = static_cast<Fixed>(texture.size.y - 1) << 16;
    // In 1/256 texel, rounded.
    const int x = static_cast<int>((std::clamp<Fixed>(u, 0, lastX) + 128) >> 8);
    const int y = static_cast<int>((std::clamp<Fixed>(v, 0, lastY) + 128) >> 8);
    const Texel* above = &texture.At(x >> 8, y >> 8);
    // In the last row or column a texel is its own neighbour, so nothing is read past the end.
    const Texel* below = y >> 8 < lastY >> 16 ? above + texture.size.x : above;
    const int right = x >> 8 < lastX >> 16;
    if ((above[0].a | above[right].a | below[0].a | below[right].a) == 0) return std::nullopt;
    return Mix(Mix(Widen(above[0]), Widen(above[right]), x & 255), Mix(Widen(below[0]), Widen(below[right]), x & 255),
               y & 255);
}

// Adding 255 before the shift makes a tint of 255 change nothing: (100 * 255 + 255) >> 8 is 100. A
// tint of 0 still gives 0.
Texel Tinted(Texel texel, Texel tint) {
    const auto times = [](int a, int b) -> std::uint8_t { return (a * b + 255) >> 8; };
    return {times(texel.r, tint.r), times(texel.g, tint.g), times(texel.b, tint.b), times(texel.a, tint.a)};
}

void Blend(Texel& pixel, Texel over) {
    if (over.a == 0) return;
    // Adding 1 from alpha 128 upwards stretches 0 to 255 into the 0 to 256 that Mix() takes. The
    // mix weighs alpha like a colour, so it has to be set back to opaque afterwards.
    pixel = over.a == 255 ? over : Narrow(Mix(Widen(pixel), Widen(over), over.a + over.a / 128));
    pixel.a = 255;
}

// Blend() for a row of one colour.
void FillSpan(Texel* begin, Texel* end, Texel colour) {
    if (colour.a == 255) {
        std::fill(begin, end, colour);
        return;
    }
    const Wide over = Widen(colour);
    const unsigned share = colour.a + colour.a / 128;
    for (Texel* pixel = begin; pixel < end; ++pixel) {
        *pixel = Narrow(Mix(Widen(*pixel), over, share));
        pixel->a = 255;
    }
}

// The first pixel whose centre is at or beyond `edge`. Triangles that share an edge thus never share a pixel.
int FirstPixel(double edge, int min, int max) {
    // An edge at 3.5 gives pixel 3, whose centre lies on it, and one at 3.6 gives 4. Clamping
    // comes before the cast, as a double beyond the range of int cannot be converted.
    return static_cast<int>(std::ceil(std::clamp<double>(edge - 0.5, min, max)));
}

double CrossingAt(double y, Precise top, Precise bottom) {
    return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

}  // namespace

void FillTriangle(Bitmap& target, Region clip, Triangle corners, const Bitmap* texture, Texel tint) {
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const Precise a = corners[0].position, b = corners[1].position, c = corners[2].position;
    const Precise ab = b - a, ac = c - a;
    const double area = ab.x * ac.y - ab.y * ac.x;
    // Zero, infinite and NaN areas all end here, as the area is a divisor below. Its sign depends
    // on the order of the corners and cancels out there.
    if (!std::isnormal(area)) return;

    const Precise texels = texture ? texture->size : PixelSize{};
    const Precise uvA = Precise(corners[0].uv) * texels;
    const Precise uvAb = Precise(corners[1].uv) * texels - uvA, uvAc = Precise(corners[2].uv) * texels - uvA;
    // Solved so that going along ab changes the coordinates by uvAb, and along ac by uvAc.
    const Precise perColumn = (uvAb * ac.y - uvAc * ab.y) / area, perRow = (uvAc * ab.x - uvAb * ac.x) / area;
    if (!std::isfinite(perColumn.x + perColumn.y)) return;

    if (tint.a == 0) return;
    // Most sprites are drawn untinted, and tinting by white changes nothing.
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const int endRow = FirstPixel(c.y, clip.min.y, clip.max.y);
    for (int row = FirstPixel(a.y, clip.min.y, clip.max.y); row < endRow; ++row) {
        const double y = row + 0.5;
        // The range of rows keeps y from a.y up to but not including c.y, so the side chosen here
        // has some height and CrossingAt() does not divide by zero.
        const auto [left, right] =
            std::minmax({CrossingAt(y, a, c), y < b.y ? CrossingAt(y, a, b) : CrossingAt(y, b, c)});
        // The coordinates at the centre of column 0. The last 0.5 puts whole numbers at texel
        // centres, as Sample() expects.
        const Precise uv = uvA + perColumn * (0.5 - a.x) + perRow * (y - a.y) - 0.5;
        Texel* pixels = &target.At(0, row);
        const int begin = FirstPixel(left, clip.min.x, clip.max.x);
        const int end = FirstPixel(right, clip.min.x, clip.max.x);
        if (!texture) {
            FillSpan(pixels + begin, pixels + end, tint);
            continue;
        }
        // Worked out afresh for each row, so that the rounding of du and dv adds up over one span
        // at most.
        Fixed u = ToFixed(uv.x + perColumn.x * begin), v = ToFixed(uv.y + perColumn.y * begin);
        const Fixed du = ToFixed(perColumn.x), dv = ToFixed(perColumn.y);
        for (int x = begin; x < end; ++x, u += du, v += dv) {
            const std::optional<Wide> texel = Sample(*texture, u, v);
            if (texel) Blend(pixels[x], white ? Narrow(*texel) : Tinted(Narrow(*texel), tint));
        }
    }
}
