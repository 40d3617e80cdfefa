// Apart from the window's code, since X's headers take names such as Window for themselves.

#include "app/GraphicsCard.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

bool HasCard() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string node = entry.path().string();
        if (entry.path().filename().string().starts_with("renderD") && access(node.c_str(), R_OK | W_OK) == 0) {
            return true;
        }
    }
    return access("/dev/nvidia0", R_OK | W_OK) == 0;
}

// An X server that gives GL no direct way to the card (Xvfb, say) leaves it to the processor.
bool DisplayReachesCard(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    for (const char* extension : std::array{"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

bool DrawsOnGraphicsCard(SDL_Window* window) {
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && std::string_view(software) != "0") return false;
    return HasCard() && DisplayReachesCard(window);
}

bool RenderDriverNamed(const char* hint) { return hint && *hint; }
