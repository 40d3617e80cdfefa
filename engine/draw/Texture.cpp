/*
 * Holds a picture and its successively halved levels, decoding the PNG only when texels are first
 * needed. Level() builds the levels up to the one asked for, and ReleaseTexels() drops them to be
 * decoded anew, unless `keepTexels` says that the file cannot replace them. Whoever writes through
 * Texels() must then call MarkChanged(), which takes a new version, tells the observers and
 * updates the levels already built.
 */
#include "engine/draw/Texture.h"

#include <fmt/core.h>
#include <png.h>

#include <atomic>
#include <bit>

#include "engine/base/BrokenFiles.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/draw/TextureObserver.h"

namespace {

// Weighted by alpha, so that the colour of clear texels does not leak into an outline.
Texel Average(Texel p, Texel q, Texel r, Texel s) {
    // Most of the art is flat colour.
    const auto bits = [](Texel texel) { return std::bit_cast<std::uint32_t>(texel); };
    if (bits(p) == bits(q) && bits(p) == bits(r) && bits(p) == bits(s)) return p;
    const int alpha = p.a + q.a + r.a + s.a;
    const auto channel = [&](std::uint8_t Texel::*c) -> std::uint8_t {
        // With equal weights the plain mean will do, and for four clear texels it avoids dividing
        // by zero.
        if (alpha == 0 || alpha == 4 * 255) return (p.*c + q.*c + r.*c + s.*c + 2) / 4;
        // One opaque texel of 200 beside three clear ones stays 200, as (200 * 255 + 127) / 255 is
        // 200, while the alpha becomes (255 + 2) / 4 = 64.
        return (p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a + alpha / 2) / alpha;
    };
    return {channel(&Texel::r), channel(&Texel::g), channel(&Texel::b), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

// `region` is in texels of `half`. Where the full size is odd, the last row or column is paired
// with itself: at a width of 5, x = 2 reads column 4 twice.
void Halve(const Bitmap& full, Bitmap& half, Region region) {
    for (int y = region.min.y; y < region.max.y; ++y) {
        const Texel* above = &full.At(0, 2 * y);
        const Texel* below = &full.At(0, std::min(2 * y + 1, full.size.y - 1));
        for (int x = region.min.x; x < region.max.x; ++x) {
            const int right = std::min(2 * x + 1, full.size.x - 1);
            half.At(x, y) = Average(above[2 * x], above[right], below[2 * x], below[right]);
        }
    }
}

}  // namespace

Texture::Texture(std::filesystem::path file, PixelSize size) : file(std::move(file)), size(size) {}

// There is no file to decode these texels from again, so they are kept from the start.
Texture::Texture(PixelSize size, std::vector<Texel> texels) : size(size), keepTexels(true) {
    if (texels.size() != Bitmap::Count(size)) throw std::invalid_argument("The texels do not fill the texture");
    levels[0] = {size, std::move(texels)};
}

Texture::~Texture() {
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock()) observer->OnDestroyed(*this);
    }
}

std::span<Texel> Texture::Texels() {
    // This must come before `keepTexels` is set, as Decode() does nothing after that. Unlike in
    // Level(), its errors reach the caller.
    Decode();
    keepTexels = true;
    return levels[0].texels;
}

std::uint64_t Texture::NewVersion() {
    // Textures are made on more than one thread at launch.
    static std::atomic<std::uint64_t> last = 0;
    // The first number is 1, so none equals the 0 that the renderer uses for a fill without a
    // texture.
    return ++last;
}

void Texture::MarkChanged(glm::ivec2 min, glm::ivec2 max) {
    // `max` is exclusive, and whatever lies outside the picture is cut off.
    Region region = Region{min, max}.Intersection({{}, size});
    if (region.Empty()) return;
    version = NewVersion();
    for (const auto& weak : observers) {
        if (const auto observer = weak.lock()) observer->OnChanged(*this, region);
    }
    // Each level is made from the one before, so they are redone in order, and the first empty one
    // ends the chain.
    for (int level = 1; level < Levels && !levels[level].texels.empty(); ++level) {
        region = region.Halved();
        Halve(levels[level - 1], levels[level], region);
    }
}

const Bitmap* Texture::Level(int level) {
    // A file that failed once is not tried again, so its error is reported once and not at every
    // frame.
    if (unreadable || Bitmap::Count(size) == 0) return nullptr;
    try {
        Decode();
    } catch (const ResourceError& error) {
        BrokenFiles::Report(error);
        unreadable = true;
        return nullptr;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        unreadable = true;
        return nullptr;
    }
    for (int i = 1; i <= level; ++i) {
        if (!levels[i].texels.empty()) continue;
        const Region whole = Region{{}, levels[i - 1].size}.Halved();
        levels[i] = Bitmap::Filled(whole.max, {});
        Halve(levels[i - 1], levels[i], whole);
    }
    // ReleaseTexels() empties this bitmap, so the pointer must not be used across that call.
    return &levels[level];
}

void Texture::ReleaseTexels() {
    if (!keepTexels) levels = {};
}

void Texture::AddObserver(std::weak_ptr<TextureObserver> observer) { observers.push_back(std::move(observer)); }

void Texture::Decode() {
    if (keepTexels || !levels[0].texels.empty()) return;
    // The pictures are baked as 8-bit RGBA, and libpng reads them straight into texels.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto failure = [&] {
        return ResourceError(file, fmt::format("Cannot decode {}: {}", file.string(), image.message));
    };
    const RegularFile opened(file);
    if (!opened.IsOpen()) {
        ThrowIfOutOfFiles(file, opened.Error());
        throw ResourceError(file, fmt::format("Cannot decode {}: {}", file.string(), opened.Problem()));
    }
    // Cleared so that an error left from earlier is not taken for the cause of a failure here.
    errno = 0;
    if (!png_image_begin_read_from_file(&image, opened.Reopenable().c_str())) {
        ThrowIfOutOfFiles(file);
        throw failure();
    }
    if (PixelSize(image.width, image.height) != size) {
        // After a successful start libpng holds memory for the image, which finishing the read
        // would free; leaving early has to free it by hand.
        png_image_free(&image);
        throw ResourceError(file, fmt::format("{} is not {}x{} pixels", file.string(), size.x, size.y));
    }
    image.format = PNG_FORMAT_RGBA;
    static_assert(sizeof(Texel) == 4);
    std::vector<Texel> texels(Bitmap::Count(size));
    // A stride of 0 means rows without gaps, which is how the buffer is sized.
    if (!png_image_finish_read(&image, nullptr, texels.data(), 0, nullptr)) throw failure();
    // Stored only after a complete read, so a failed one leaves the level empty.
    levels[0] = {size, std::move(texels)};
}
