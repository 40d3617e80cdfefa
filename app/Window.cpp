#include "app/Window.h"

#include <fmt/core.h>
#include <malloc.h>

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/GraphicsCard.h"
#include "app/Viewport.h"
#include "engine/base/Log.h"
#include "engine/draw/Snapshot.h"

namespace {

constexpr const char* Title = "Think Sideways (F1: controls)";
constexpr float ShareOfDisplay = 0.9f;
constexpr int SmallestSide = 160;

template <class T>
T* Required(T* made) {
    if (!made) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    return made;
}

SDL_Window* OpenWindow(PixelSize screen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // With no display SDL falls back on drawing for nobody.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        SDL_SetError("there is no display");
        return nullptr;
    }
    SDL_StopTextInput();

    const std::optional<PixelSize> size = Window::OpeningSize(screen);
    if (!size) return nullptr;
    return SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Without a graphics card GL is drawn by the processor too, and its first picture alone compiles shaders that cost more
// time and memory than the rest of the launch; the game's own drawing is then the lighter.
SDL_Renderer* CreateOutput(SDL_Window* window) {
    // A driver named in SDL_RENDER_DRIVER stands.
    if (RenderDriverNamed(SDL_GetHint(SDL_HINT_RENDER_DRIVER)) || DrawsOnGraphicsCard(window)) {
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    // Else SDL would show the window's pixels through GL after all.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

void Window::SetHints() {
    // Touches and the mouse each make their own fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Turning the phone over is a move in the game, so the system must not turn the picture.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
}

std::optional<PixelSize> Window::OpeningSize(PixelSize screen) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return std::nullopt;
    const Vec2 room = Vec2(display.w, display.h) * ShareOfDisplay / Vec2(screen);
    return glm::round(Vec2(screen) * std::min({room.x, room.y, 1.f}));
}

Window::Window(PixelSize screen)
    : window(Required(OpenWindow(screen)), SDL_DestroyWindow),
      output(Required(CreateOutput(window.get())), SDL_DestroyRenderer),
      renderer(output.get()) {
    SDL_SetWindowMinimumSize(window.get(), SmallestSide, SmallestSide);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(output.get(), &info) == 0) Log::Debug("drawing with {}", info.name);
}

Vec2 Window::Size() const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Show(const DrawList& picture, float degrees) {
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) return;
    PixelSize pixels;
    SDL_GetRendererOutputSize(output.get(), &pixels.x, &pixels.y);
    SDL_SetRenderDrawColor(output.get(), 0x2e, 0x22, 0x1c, 0xff);
    const Rect target = Viewport(picture.screen, pixels, degrees).Target();
    if (degrees == 0) {
        // Only round the screen: clearing it all would cost the processor, when it draws, another copy of it.
        const glm::ivec2 min = glm::round(target.min), max = glm::round(target.max);
        const std::array<SDL_Rect, 4> margins{{{0, 0, min.x, pixels.y},
                                               {max.x, 0, pixels.x - max.x, pixels.y},
                                               {min.x, 0, max.x - min.x, min.y},
                                               {min.x, max.y, max.x - min.x, pixels.y - max.y}}};
        for (const SDL_Rect& margin : margins) {
            if (margin.w > 0 && margin.h > 0) SDL_RenderFillRect(output.get(), &margin);
        }
    } else {
        SDL_RenderClear(output.get());
    }
    renderer.Draw(picture, target, degrees);
    if (!shown) {
        // Every texel of the first picture was decoded for it, and freed once uploaded. The pages go back to the system
        // before the driver compiles its first shaders, rather than stay beside what that takes.
        malloc_trim(0);
        shown = true;
    }
    if (!pictureFile.empty()) SavePicture(std::exchange(pictureFile, {}));
    SDL_RenderPresent(output.get());
}

void Window::SavePicture(const std::filesystem::path& file) const {
    PixelSize pixels;
    SDL_GetRendererOutputSize(output.get(), &pixels.x, &pixels.y);
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(pixels.x) * pixels.y);
    const int pitch = pixels.x * 4;
    try {
        if (SDL_RenderReadPixels(output.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), pitch) != 0) {
            throw std::runtime_error(fmt::format("Cannot read the window's picture: {}", SDL_GetError()));
        }
        SavePng(file, pixels, rgba.data(), pitch);
        Log::Debug("picture saved as {}", file.string());
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}
