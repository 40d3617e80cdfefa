#include "app/FatalError.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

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

namespace {

std::atomic<pid_t> boxOwner = 0;

// SDL shows the box from a process of its own, which would stay on screen after the game was ended.
void EndWithTheGame() {
    if (boxOwner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(1);
}

}  // namespace

void ShowFatalError(const std::string& message) {
    Log::Error("{}", message);
    if (!CanShowMessageBox(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
        return;
    }
    static const int registered = pthread_atfork(nullptr, nullptr, EndWithTheGame);
    if (registered == 0) boxOwner = getpid();
    // Nothing is left to save: a stop signal ends the game, and with it the box, at once.
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Think Sideways", message.c_str(), nullptr) != 0) {
        Log::Warning("Cannot show the message in a box: {}", SDL_GetError());
    }
}
