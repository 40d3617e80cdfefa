/*
 * Gathers SDL events between frames and hands them over as one frame's phone input. Handle sorts
 * each event: pointer, touch and arrow-key presses become fingers told apart by their source,
 * while scrolling, typed text and character keys pile up in `pending`. NextFrame then advances the
 * posture, empties `pending` and adds the fingers, acceleration and orientation. The posture's
 * angle also feeds back into Handle, which needs it to map window points to the screen.
 */
#include "app/Controls.h"

#include <algorithm>
#include <utility>

namespace {

using enum FingerSource::Kind;

constexpr float ScrollPerNotch = 0.1f;

/// The clipboard as one line: its line breaks must not press enter.
std::string PastedText() {
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    std::string text = clipboard ? clipboard.get() : "";
    // The unsigned type matters: as signed chars, the bytes of UTF-8 letters beyond ASCII would be
    // negative and be erased too. Tabs go as well, so "a\tb\n" becomes "ab".
    std::erase_if(text, [](unsigned char c) { return c < ' '; });
    return text;
}

}  // namespace

Controls::Controls(PixelSize screen, ButtonFinder findButton) : screen(screen), findButton(std::move(findButton)) {}

void Controls::Handle(const SDL_Event& event, Vec2 window) {
    // Points are mapped only when they move, so a still finger stays still while the picture turns under it.
    const Viewport viewport(screen, window, Degrees());
    const auto mouse = [&](int x, int y) { return viewport.ToScreen(Vec2(x, y) + 0.5f); };
    // SDL gives touch positions as fractions of the window, so 0.5 across a window 800 wide is
    // 400.
    const auto touch = [&] { return viewport.ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * window); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press({Mouse}, mouse(event.button.x, event.button.y));
            if (event.button.button == SDL_BUTTON_RIGHT) ToggleRestingFinger(mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Move({Mouse}, mouse(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) fingers.Release({Mouse});
            break;
        case SDL_MOUSEWHEEL:
            pending.scroll += event.wheel.preciseY * ScrollPerNotch;
            break;
        case SDL_FINGERDOWN:
            Press({Touch, event.tfinger.fingerId}, touch());
            break;
        case SDL_FINGERMOTION:
            Move({Touch, event.tfinger.fingerId}, touch());
            break;
        case SDL_FINGERUP:
            fingers.Release({Touch, event.tfinger.fingerId});
            break;
        case SDL_TEXTINPUT:
            if (typing) pending.typed += event.text.text;
            break;
        case SDL_KEYDOWN:
            if (typing) {
                Type(event.key.keysym);
            } else if (!event.key.repeat) {
                KeyDown(event.key.keysym.sym);
            }
            break;
        case SDL_KEYUP:
            // Runs while typing too, so a key held down when typing began does not stay held for
            // ever.
            heldKeys.erase(event.key.keysym.sym);
            fingers.Release({Key, event.key.keysym.sym});
            break;
    }
}

DeviceInput Controls::NextFrame(Vec3 gravity) {
    // Gives 1 for E, -1 for Q and 0 for neither or both.
    posture.Step(heldKeys.contains(SDLK_e) - heldKeys.contains(SDLK_q), gravity);
    DeviceInput input = std::exchange(pending, {});
    input.fingers = fingers.NextFrame();
    input.acceleration = posture.Acceleration();
    input.orientation = posture.Orientation();
    return input;
}

bool Controls::Press(FingerSource source, Vec2 position) {
    // The exchange comes first, so even a press outside the screen closes the help.
    if (std::exchange(help, false) || !Rect{{}, screen}.Contains(position)) return false;
    fingers.Press(source, position);
    return true;
}

void Controls::Move(FingerSource source, Vec2 position) {
    // A drag that leaves the screen goes on along its edge.
    fingers.Move(source, glm::clamp(position, Vec2{}, Vec2(screen)));
}

void Controls::ToggleRestingFinger(Vec2 position) {
    if (resting) {
        fingers.Release({Resting});
        resting.reset();
    } else if (Press({Resting}, position)) {
        // Only a press that landed is remembered; otherwise the next right click would lift a
        // finger that was never put down.
        resting = position;
    }
}

void Controls::Type(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) pending.typed += '\b';
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) pending.typed += '\n';
    if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT)) {
        pending.typed += PastedText();
    }
}

void Controls::KeyDown(SDL_Keycode key) {
    heldKeys.insert(key);
    // Arrow and function keys have codes far above '~', so they add no character.
    if (key >= ' ' && key <= '~') pending.keys += static_cast<char>(key);
    if (key == SDLK_F1) help = !help;
    if (key == SDLK_ESCAPE) help = false;
    if (key == SDLK_f) posture.Flip();
    if (key == SDLK_LEFT) PressButton(key, "Left");
    if (key == SDLK_RIGHT) PressButton(key, "Right");
    if (key == SDLK_UP) PressButton(key, "Up");
}

void Controls::PressButton(SDL_Keycode key, std::string_view name) {
    // The key serves as the finger's id, so its release in Handle lifts this very finger.
    if (const std::optional<Vec2> place = findButton(name)) Press({Key, key}, *place);
}
