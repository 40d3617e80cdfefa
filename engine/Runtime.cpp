/*
 * Gives scripts short functions that forward to the running engine and its device. They keep no
 * state of their own, and a call that reaches Engine::Current() throws ScriptError when no engine
 * is running.
 */
#include "engine/Runtime.h"

#include "engine/Engine.h"

float GameTime() { return static_cast<float>(Engine::Current().scheduler.Now()); }
SettingsStore& Stored() { return Engine::Current().settings; }
SceneObject SceneRoot() { return Engine::Current().scene.Root(); }

Vec2 Screen::Size() { return Engine::Current().device.ScreenSize(); }

// The world's origin is the middle of the screen and the scale depends on the height alone. On a
// screen of 1000 by 2000 pixels, pixel (500, 0) becomes (0, -5) and the view is 5 units wide.
// WorldToScreen is the exact inverse, so the two must change together.
Vec2 Camera::ScreenToWorld(Vec2 pixels) { return (pixels - Screen::Size() / 2.f) * Height / Screen::Size().y; }
Vec2 Camera::WorldToScreen(Vec2 point) { return point * Screen::Size().y / Height + Screen::Size() / 2.f; }
Rect Camera::View() { return {ScreenToWorld({}), ScreenToWorld(Screen::Size())}; }

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
int Random::Range(int first, int end) {
    // Range(3, 7) adds a remainder of 0 to 3 and gives 3 to 6. An empty or reversed range gives
    // `first` and draws no number from the generator.
    return end > first ? first + static_cast<int>(Engine::Current().random() % (end - first)) : first;
}

float Random::Range(float low, float high) {
    // The generator's largest value divides to 1, so unlike the whole-number version this one can
    // return `high`.
    return Lerp(low, high, static_cast<float>(Engine::Current().random()) / static_cast<float>(std::mt19937::max()));
}

Phone::TimeOfDay Phone::Clock() {
    const LocalTime now = Engine::Current().device.Now();
    // Taking away the start of the day leaves the time since midnight, which is then split into
    // hours and minutes.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())};
}

long long Phone::Milliseconds() { return Engine::Current().device.Now().time_since_epoch().count(); }
DeviceLanguage Phone::Language() { return Engine::Current().device.Language(); }
std::string Phone::Model() { return Engine::Current().device.Model(); }
void Phone::Vibrate() { Engine::Current().device.Vibrate(1, 0.4f); }
