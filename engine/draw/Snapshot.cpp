/*
 * Draws a picture into a surface in memory with SDL's software renderer, then writes its pixels
 * through libpng. A failure to set up or to write ends in CannotWrite().
 */
#include "engine/draw/Snapshot.h"

#include <fmt/core.h>
#include <png.h>

#include <stdexcept>

#include "engine/draw/Renderer.h"
#include "engine/draw/SdlHandle.h"

namespace {

[[noreturn]] void CannotWrite(const std::filesystem::path& file, std::string_view why) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), why));
}

}  // namespace

void SavePng(const std::filesystem::path& file, PixelSize size, const void* pixels, int pitch) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_RGBA;
    // The stride is counted in components, which are one byte each in this format, so `pitch` fits
    // as it is.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels, pitch, nullptr)) CannotWrite(file, image.message);
}

void SaveSnapshot(const DrawList& picture, const std::filesystem::path& file) {
    // Declared before the renderer that draws into it, so that it is destroyed after it.
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.screen.x, picture.screen.y, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlHandle<SDL_Renderer> output(SDL_CreateSoftwareRenderer(surface.get()));
    if (!output) CannotWrite(file, SDL_GetError());
    Renderer(output.get()).Draw(picture, {{}, picture.screen});
    // SDL queues draw calls, so the surface may lack some of them until this.
    SDL_RenderFlush(output.get());
    SavePng(file, {surface->w, surface->h}, surface->pixels, surface->pitch);
}
