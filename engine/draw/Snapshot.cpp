#include "engine/draw/Snapshot.h"

#include <fmt/core.h>
#include <png.h>

#include <stdexcept>

#include "engine/draw/Renderer.h"
#include "engine/draw/SdlHandle.h"

void SaveSnapshot(const DrawList& picture, const std::filesystem::path& file) {
    const auto fail = [&](std::string_view why) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), why));
    };
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.screen.x, picture.screen.y, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlHandle<SDL_Renderer> output(SDL_CreateSoftwareRenderer(surface.get()));
    if (!output) fail(SDL_GetError());
    Renderer(output.get()).Draw(picture, {{}, picture.screen});
    SDL_RenderFlush(output.get());

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = surface->w;
    image.height = surface->h;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, surface->pixels, surface->pitch, nullptr)) {
        fail(image.message);
    }
}
