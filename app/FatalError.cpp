#include "app/FatalError.h"

#include <SDL.h>
#include <fmt/ranges.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/BoxFont.h"
#include "engine/base/Log.h"

bool CanShowMessageBox(const char* x11Display, const char* waylandDisplay, const char* videoDriver) {
    const auto named = [](const char* value) { return value && *value; };
    if (!named(x11Display) && !named(waylandDisplay)) return false;
    // Tests run with these, and a box there would wait for a press that never comes.
    const std::string_view driver = named(videoDriver) ? videoDriver : "";
    return driver != "dummy" && driver != "offscreen" && driver != "evdev";
}

namespace {

// Where a piece too wide for a line may break: after the last slash that keeps the first part within the width, or
// else after the last character that does.
size_t BreakWithin(std::string_view piece, int width, const std::function<int(std::string_view)>& measure) {
    size_t fits = 0, slash = 0;
    for (size_t end = 1; end < piece.size(); ++end) {
        if ((static_cast<unsigned char>(piece[end]) & 0xC0) == 0x80) continue;
        if (measure(piece.substr(0, end)) > width) break;
        fits = end;
        if (end > 1 && piece[end - 1] == '/') slash = end;
    }
    if (slash > 0) return slash;
    if (fits > 0) return fits;
    // Not even one character fits: it goes alone.
    size_t end = 1;
    while (end < piece.size() && (static_cast<unsigned char>(piece[end]) & 0xC0) == 0x80) ++end;
    return end;
}

// The words of one paragraph, a quoted command with what clings to it counting as one.
std::vector<std::string_view> Words(std::string_view paragraph) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < paragraph.size()) {
        if (paragraph[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = at;
        bool quoted = false;
        while (end < paragraph.size() && (quoted || paragraph[end] != ' ')) {
            if (paragraph[end] == '"') quoted = !quoted;
            ++end;
        }
        words.push_back(paragraph.substr(at, end - at));
        at = end;
    }
    return words;
}

std::atomic<pid_t> boxOwner = 0;

// SDL shows the box from a process of its own, which would stay on screen after the game was ended.
void EndWithTheGame() {
    if (boxOwner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(1);
}

}  // namespace

std::string WrapToWidth(std::string_view message, int width, const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
        const size_t newline = message.find('\n', from);
        const std::vector<std::string_view> words = Words(message.substr(from, newline - from));
        std::string line;
        for (std::string_view word : words) {
            if (!line.empty() && measure(line + ' ' + std::string(word)) <= width) {
                (line += ' ') += word;
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            while (!word.empty() && measure(word) > width) {
                const size_t cut = BreakWithin(word, width, measure);
                lines.emplace_back(word.substr(0, cut));
                word.remove_prefix(cut);
            }
            line = word;
        }
        // An empty line that the message holds stays.
        if (!line.empty() || words.empty()) lines.push_back(line);
        if (newline == std::string_view::npos) break;
        from = newline + 1;
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

namespace {

// The box is as wide as its text and centred on the first display; the frame that a window manager puts round it
// takes a little more.
std::string FitToDisplay(const std::string& message) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return message;
    SDL_Rect display{};
    const bool measured = SDL_GetDisplayUsableBounds(0, &display) == 0 || SDL_GetDisplayBounds(0, &display) == 0;
    if (!measured) return message;
    const BoxFont font;
    constexpr int frame = 32;
    // A line much longer than this is hard to follow, on however wide a display.
    const int readable = font.Width(std::string(72, 'n'));
    const int width = std::min(display.w - 2 * font.Margin() - frame, readable);
    return WrapToWidth(message, width, [&font](std::string_view text) { return font.Width(text); });
}

}  // namespace

void ShowFatalError(const std::string& message) {
    Log::Error("{}", message);
    if (!CanShowMessageBox(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
        return;
    }
    static const int registered = pthread_atfork(nullptr, nullptr, EndWithTheGame);
    if (registered == 0) boxOwner = getpid();
    // Before the signals are given back, since SDL's video takes those that nobody holds.
    const std::string lines = FitToDisplay(message);
    // Nothing is left to save: a stop signal ends the game, and with it the box, at once.
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Think Sideways", lines.c_str(), nullptr) != 0) {
        Log::Warning("Cannot show the message in a box: {}", SDL_GetError());
    }
}
