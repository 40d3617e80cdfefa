#include "engine/draw/Snapshot.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/draw/Renderer.h"
#include "engine/draw/SdlHandle.h"

void SaveSnapshot(const DrawList& picture, const std::filesystem::path& file) {
    const auto check = [&](bool succeeded) {
        if (!succeeded) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    };
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.screen.x, picture.screen.y, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlHandle<SDL_Renderer> output(SDL_CreateSoftwareRenderer(surface.get()));
    check(output != nullptr);
    Renderer(output.get()).Draw(picture, {{}, picture.screen});
    SDL_RenderFlush(output.get());
    check(IMG_SavePNG(surface.get(), file.c_str()) == 0);
}
