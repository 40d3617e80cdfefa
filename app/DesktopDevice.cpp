#include "app/DesktopDevice.h"

#include <malloc.h>

#include <cstdlib>
#include <ctime>
#include <random>

#include "app/Overlay.h"

namespace {

// SDL reads only LANG and LANGUAGE, and LANG first.
DeviceLanguage SystemLanguage() { return LanguageOfEnvironment(std::getenv); }

}  // namespace

// Pictures are decoded, uploaded and freed one after another. By default each would get fresh pages from the system,
// and faulting those in takes longer than the decoding. Those of the first frame are decoded on another thread, which
// would otherwise get a heap of its own that nothing uses once they are freed.
DesktopDevice::Process::Process() {
    constexpr int LargestPicture = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, LargestPicture);
    mallopt(M_TRIM_THRESHOLD, 2 * LargestPicture);
    mallopt(M_ARENA_MAX, 1);
    // While the window opens, the game is built on another thread.
    Window::SetHints();
}

DesktopDevice::DesktopDevice(PixelSize screen, std::optional<DeviceLanguage> language,
                             Controls::ButtonFinder findButton)
    : screen(screen), language(language.value_or(SystemLanguage())), controls(screen, std::move(findButton)) {}

void DesktopDevice::Show(DrawList picture) {
    if (const std::optional<Vec2> finger = controls.RestingFinger()) DrawRestingFinger(picture, *finger);
    if (controls.ShowsHelp()) {
        if (helpCard.empty()) helpCard = HelpCard(screen);
        picture.batches.insert(picture.batches.end(), helpCard.begin(), helpCard.end());
    }
    window->Show(picture, controls.Degrees());
}

std::string DesktopDevice::Model() const { return SDL_GetPlatform(); }

unsigned DesktopDevice::RandomSeed() const { return std::random_device()(); }

LocalTime DesktopDevice::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    return LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

void DesktopDevice::SetTextInput(bool active) {
    controls.SetTyping(active);
    if (active == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}
