#include "engine/draw/Renderer.h"

#include <utility>

#include "engine/base/Workers.h"
#include "engine/draw/Rasterizer.h"
#include "engine/draw/TextureUploads.h"

namespace {

// Linear filtering starts to skip texels at two to a pixel.
constexpr float MaxTexelsPerPixel = 1.8f;

Region Rounded(const Rect& rect) { return {glm::round(rect.min), glm::round(rect.max)}; }

// From the screen (y up) to `area` (y down).
Affine Placement(PixelSize screen, Region area) {
    const Vec2 scale = Vec2(area.Size()) / Vec2(screen);
    return {{scale.x, 0}, {0, -scale.y}, {area.min.x, area.max.y}};
}

// The less squeezed direction decides, so that a squashed sprite stays sharp.
int LevelFor(const Triangle& t, PixelSize texels) {
    const Affine toPixels{t[1].position - t[0].position, t[2].position - t[0].position, {}};
    const Affine toTexels{(t[1].uv - t[0].uv) * Vec2(texels), (t[2].uv - t[0].uv) * Vec2(texels), {}};
    const Affine texel = toPixels * toTexels.Inverse();
    const float pixelsPerTexel = std::max(Length(texel.x), Length(texel.y));
    if (pixelsPerTexel == 0) return 0;
    int level = 0;
    while (level + 1 < Texture::Levels && pixelsPerTexel * (1 << level) * MaxTexelsPerPixel < 1) ++level;
    return level;
}

// Calls `draw(batch, clip, triangle, level)` for each triangle that may show, placed in `area`.
template <class Function>
void ForEachTriangle(const DrawList& picture, Region area, Function draw) {
    const Affine placement = Placement(picture.screen, area);
    const Rect screen{{}, picture.screen};
    for (const Batch& batch : picture.batches) {
        const Rect visible = batch.clip.value_or(screen).Intersection(screen);
        if (batch.color.a <= 0 || visible.Size().x <= 0 || visible.Size().y <= 0) continue;
        const Region clip = Rounded(placement.Bounds(visible));
        if (clip.Empty()) continue;
        for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
            Triangle triangle;
            for (int i = 0; i < 3; ++i) triangle[i] = batch.vertices[batch.indices[first + i]];
            const Rect corner = Rect::Around(triangle[0].position, {});
            if (!corner.Including(triangle[1].position).Including(triangle[2].position).Overlaps(visible)) continue;

            for (Vertex& vertex : triangle) vertex.position = placement.Point(vertex.position);
            const int level = batch.texture ? LevelFor(triangle, batch.texture->Size()) : 0;
            if (level > 0) {
                // A level's size is rounded up, so it covers a little more than the picture.
                const Vec2 exact = Vec2(batch.texture->Size()) / static_cast<float>(1 << level);
                for (Vertex& vertex : triangle) vertex.uv *= exact / glm::ceil(exact);
            }
            draw(batch, clip, triangle, level);
        }
    }
}

Texel Background(const DrawList& picture) { return ToTexel({Vec3(picture.background), 1}); }

// All that decides some pixels, so that pixels that show what they showed before need not be drawn again.
struct Fingerprint {
    /// Numbers, and aggregates of them with no padding.
    template <class T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 0x100000001b3;
    }

    std::uint64_t hash = 0xcbf29ce484222325;
};

// A band of rows is one thread's part of drawing in software; thinner ones cost more in going over the triangles.
constexpr int MinBandRows = 16;

Workers& SharedWorkers() {
    static Workers workers(Workers::Suggested());
    return workers;
}

}  // namespace

struct Renderer::State {
    explicit State(SDL_Renderer* output) : output(output), uploads(std::make_shared<TextureUploads>(output)) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(output, &info);
        software = info.flags & SDL_RENDERER_SOFTWARE;
    }

    void DrawAccelerated(const DrawList& picture, Region area) {
        // Flat colours are a tinted white texel: every further kind of draw call costs the driver a shader at launch.
        SDL_Texture* flat = uploads->Get(white, 0);
        const Texel background = Background(picture);
        const SDL_Rect whole = ToSdl(area);
        SDL_SetTextureColorMod(flat, background.r, background.g, background.b);
        SDL_RenderCopy(output, flat, nullptr, &whole);
        SDL_SetTextureColorMod(flat, 255, 255, 255);
        // SDL joins consecutive triangles with the same texture and clip into one draw call.
        ForEachTriangle(picture, area, [&](const Batch& batch, Region clip, const Triangle& triangle, int level) {
            SDL_Texture* texture = batch.texture ? uploads->Get(*batch.texture, level) : flat;
            if (!texture) return;
            const SDL_Rect clipRect = ToSdl(clip);
            const Texel tint = ToTexel(batch.color);
            const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
            SDL_RenderSetClipRect(output, &clipRect);
            SDL_RenderGeometryRaw(output, texture, &triangle[0].position.x, sizeof(Vertex), &color, 0,
                                  &triangle[0].uv.x, sizeof(Vertex), 3, nullptr, 0, 0);
        });
        SDL_RenderSetClipRect(output, nullptr);
    }

    void DrawInSoftware(const DrawList& picture) {
        // The textures are decoded here, and the rows are then shared out: each is drawn by one thread, in order.
        fills.clear();
        ForEachTriangle(
            picture, {{}, frameSize}, [&](const Batch& batch, Region clip, const Triangle& triangle, int level) {
                const Bitmap* texture = batch.texture ? batch.texture->Level(level) : nullptr;
                if (batch.texture && !texture) return;
                const auto [top, bottom] =
                    std::minmax({triangle[0].position.y, triangle[1].position.y, triangle[2].position.y});
                const Region rows = clip.Intersection({{clip.min.x, static_cast<int>(std::floor(top))},
                                                       {clip.max.x, static_cast<int>(std::ceil(bottom)) + 1}});
                if (rows.Empty()) return;
                const std::uint64_t version = batch.texture ? batch.texture->Version() : 0;
                fills.push_back({rows, triangle, texture, version, ToTexel(batch.color)});
            });
        // The software renderer's texture is its pixels in memory, so what is not written keeps what it showed.
        void* out = nullptr;
        int outPitch = 0;
        if (SDL_LockTexture(frame.get(), nullptr, &out, &outPitch) != 0) return;
        pixels.size = frameSize;
        pixels.texels.resize(Bitmap::Count(frameSize));
        const Texel background = Background(picture);
        const int bandRows = std::max(MinBandRows, frameSize.y / (4 * (SharedWorkers().Count() + 1)));
        const int bands = (frameSize.y + bandRows - 1) / bandRows;
        bandPrints.resize(bands);
        SharedWorkers().Run(bands, [&](int band) {
            const Region rows =
                Region{{0, band * bandRows}, {frameSize.x, (band + 1) * bandRows}}.Intersection({{}, frameSize});
            // Mostly only a few things move, and the rest of the frame need not be drawn again.
            Fingerprint print;
            print.Add(background);
            for (const Fill& fill : fills) {
                const Region clip = fill.clip.Intersection(rows);
                if (clip.Empty()) continue;
                print.Add(clip);
                print.Add(fill.triangle);  // which, with the texture, decides which of its levels is drawn
                print.Add(fill.version);
                print.Add(fill.tint);
            }
            if (std::exchange(bandPrints[band], print.hash) == print.hash) return;
            std::fill(&pixels.At(0, rows.min.y), &pixels.At(0, rows.min.y) + Bitmap::Count(rows.Size()), background);
            for (const Fill& fill : fills) {
                const Region clip = fill.clip.Intersection(rows);
                if (!clip.Empty()) FillTriangle(pixels, clip, fill.triangle, fill.texture, fill.tint);
            }
            // Into the output's own format, so that showing the frame is a plain copy.
            SDL_ConvertPixels(rows.Size().x, rows.Size().y, SDL_PIXELFORMAT_RGBA32, &pixels.At(0, rows.min.y),
                              pixels.Pitch(), frameFormat, static_cast<std::byte*>(out) + rows.min.y * outPitch,
                              outPitch);
        });
        SDL_UnlockTexture(frame.get());
    }

    void DrawFrame(const DrawList& picture, PixelSize size) {
        if (size != frameSize) {
            frame = software ? CreateFrame(size) : CreateSdlTexture(output, SDL_TEXTUREACCESS_TARGET, size);
            bandPrints.clear();
        }
        frameSize = size;
        if (software) return DrawInSoftware(picture);
        SDL_Texture* previous = SDL_GetRenderTarget(output);
        SDL_SetRenderTarget(output, frame.get());
        DrawAccelerated(picture, {{}, size});
        SDL_SetRenderTarget(output, previous);
    }

    // For drawing in software: in the window's format where that has 32 bits, so that showing it is a plain copy.
    SdlHandle<SDL_Texture> CreateFrame(PixelSize size) {
        SDL_Window* window = SDL_RenderGetWindow(output);
        const Uint32 native = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
        frameFormat = SDL_BYTESPERPIXEL(native) == 4 && !SDL_ISPIXELFORMAT_INDEXED(native)
                          ? native
                          : Uint32{SDL_PIXELFORMAT_RGBA32};
        SdlHandle<SDL_Texture> made(
            SDL_CreateTexture(output, frameFormat, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_NONE);
        return made;
    }

    SDL_Renderer* output;
    bool software = false;
    Uint32 frameFormat = SDL_PIXELFORMAT_RGBA32;
    std::shared_ptr<TextureUploads> uploads;
    Texture white{{1, 1}, {Texel{255, 255, 255, 255}}};
    SdlHandle<SDL_Texture> frame;  ///< The upright screen, when it cannot be drawn straight to the output.
    PixelSize frameSize{};
    struct Fill {
        Region clip;
        Triangle triangle;
        const Bitmap* texture;
        std::uint64_t version;
        Texel tint;
    };
    /// What each band of `frame` shows, or 0 if it is yet to be drawn.
    std::vector<std::uint64_t> bandPrints;
    std::vector<Fill> fills;  ///< Kept from frame to frame, as `pixels` is, to save allocating them anew.
    Bitmap pixels;
};

Renderer::Renderer(SDL_Renderer* output) : state(std::make_unique<State>(output)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& picture, const Rect& target, float degrees) {
    const Region area = Rounded(target);
    if (area.Empty() || Bitmap::Count(picture.screen) == 0) return;
    if (!state->software && degrees == 0) return state->DrawAccelerated(picture, area);

    state->DrawFrame(picture, area.Size());
    const SDL_Rect destination = ToSdl(area);
    SDL_RenderCopyEx(state->output, state->frame.get(), nullptr, &destination, -degrees, nullptr, SDL_FLIP_NONE);
}
