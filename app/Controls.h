#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "app/Fingers.h"
#include "app/Posture.h"
#include "app/Viewport.h"

/// Turns the mouse, the keys and a touch screen into a phone's input.
class Controls {
public:
    /// The screen pixel of the active object of that name.
    using ButtonFinder = std::function<std::optional<Vec2>(std::string_view name)>;

    Controls(PixelSize screen, ButtonFinder findButton);

    /// `window` is the window's size in the units of mouse events.
    void Handle(const SDL_Event& event, Vec2 window);
    DeviceInput NextFrame(Vec3 gravity);
    /// While typing, keys do nothing but type.
    void SetTyping(bool active) { typing = active; }

    /// How far the picture is turned, anticlockwise.
    float Degrees() const { return posture.Degrees(); }
    std::optional<Vec2> RestingFinger() const { return resting; }
    bool ShowsHelp() const { return help; }

private:
    /// False if the press missed the screen or only closed the help.
    bool Press(FingerSource source, Vec2 position);
    void Move(FingerSource source, Vec2 position);
    void ToggleRestingFinger(Vec2 position);
    void Type(const SDL_Keysym& key);
    void KeyDown(SDL_Keycode key);
    void PressButton(SDL_Keycode key, std::string_view name);

    PixelSize screen;
    ButtonFinder findButton;
    Fingers fingers;
    Posture posture;
    DeviceInput pending;
    std::set<SDL_Keycode> heldKeys;
    std::optional<Vec2> resting;
    bool typing = false;
    bool help = false;
};
