#include "engine/draw/Rasterizer.h"

#include <bit>

namespace {

using Precise = glm::dvec2;

// A texel with 16 bits for each channel, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide LowBytes = 0x00ff00ff00ff00ff;
constexpr Wide Halves = 0x0080008000800080;

Wide Widen(Texel texel) {
    const Wide bits = std::bit_cast<std::uint32_t>(texel);
    return (bits | bits << 24) & LowBytes;
}

Texel Narrow(Wide wide) { return std::bit_cast<Texel>(static_cast<std::uint32_t>(wide | wide >> 24)); }

// `share` is 0 to 256.
Wide Mix(Wide from, Wide to, unsigned share) { return (from * (256 - share) + to * share + Halves) >> 8 & LowBytes; }

Texel Sample(const Bitmap& texture, double u, double v) {
    const int lastX = texture.size.x - 1;
    const int lastY = texture.size.y - 1;
    const int x = static_cast<int>(std::clamp<double>(u, 0, lastX) * 256 + 0.5);
    const int y = static_cast<int>(std::clamp<double>(v, 0, lastY) * 256 + 0.5);
    const Texel* above = &texture.At(x >> 8, y >> 8);
    const Texel* below = y >> 8 < lastY ? above + texture.size.x : above;
    const int right = x >> 8 < lastX;
    return Narrow(Mix(Mix(Widen(above[0]), Widen(above[right]), x & 255),
                      Mix(Widen(below[0]), Widen(below[right]), x & 255), y & 255));
}

Texel Tinted(Texel texel, Texel tint) {
    const auto times = [](int a, int b) -> std::uint8_t { return (a * b + 255) >> 8; };
    return {times(texel.r, tint.r), times(texel.g, tint.g), times(texel.b, tint.b), times(texel.a, tint.a)};
}

void Blend(Texel& pixel, Texel over) {
    if (over.a == 0) return;
    pixel = Narrow(Mix(Widen(pixel), Widen(over), over.a + over.a / 128));
    pixel.a = 255;
}

// The first pixel whose centre is at or beyond `edge`. Triangles that share an edge thus never share a pixel.
int FirstPixel(double edge, int min, int max) {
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
    if (!std::isnormal(area)) return;

    const Precise texels = texture ? texture->size : PixelSize{};
    const Precise uvA = Precise(corners[0].uv) * texels;
    const Precise uvAb = Precise(corners[1].uv) * texels - uvA, uvAc = Precise(corners[2].uv) * texels - uvA;
    const Precise perColumn = (uvAb * ac.y - uvAc * ab.y) / area, perRow = (uvAc * ab.x - uvAb * ac.x) / area;
    if (!std::isfinite(perColumn.x + perColumn.y)) return;

    const int endRow = FirstPixel(c.y, clip.min.y, clip.max.y);
    for (int row = FirstPixel(a.y, clip.min.y, clip.max.y); row < endRow; ++row) {
        const double y = row + 0.5;
        const auto [left, right] =
            std::minmax({CrossingAt(y, a, c), y < b.y ? CrossingAt(y, a, b) : CrossingAt(y, b, c)});
        const Precise uv = uvA + perColumn * (0.5 - a.x) + perRow * (y - a.y) - 0.5;
        Texel* pixels = &target.At(0, row);
        const int end = FirstPixel(right, clip.min.x, clip.max.x);
        for (int x = FirstPixel(left, clip.min.x, clip.max.x); x < end; ++x) {
            Blend(pixels[x],
                  texture ? Tinted(Sample(*texture, uv.x + perColumn.x * x, uv.y + perColumn.y * x), tint) : tint);
        }
    }
}
