#include "app/FatalError.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

bool CanShowMessageBox(const char* x11Display, const char* waylandDisplay, const char* videoDriver) {
    const auto named = [](const char* value) { return value && *value; };
    if (!named(x11Display) && !named(waylandDisplay)) return false;
    // Tests run with these, and a box there would wait for a press that never comes.
    const std::string_view driver = named(videoDriver) ? videoDriver : "";
    return driver != "dummy" && driver != "offscreen" && driver != "evdev";
}

void ShowFatalError(const std::string& message) {
    Log::Error("{}", message);
    if (!CanShowMessageBox(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Think Sideways", message.c_str(), nullptr) != 0) {
        Log::Warning("Cannot show the message in a box: {}", SDL_GetError());
    }
}
