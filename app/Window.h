#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/draw/Renderer.h"

/// A resizable window that shows the phone's screen.
class Window {
public:
    /// Tells SDL how the window is to behave. Before any window opens, and before other threads use SDL: its hints
    /// are not guarded.
    static void SetHints();
    /// Opens at the largest size that suits the display. Throws std::runtime_error if there is none.
    explicit Window(PixelSize screen);
    /// The size that a window opens at on the first display: as large as suits it. Needs SDL's video.
    static std::optional<PixelSize> OpeningSize(PixelSize screen);

    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vec2 Size() const;
    /// `degrees` is anticlockwise.
    void Show(const DrawList& picture, float degrees);
    /// The next picture shown is also saved there as a PNG, as the window holds it, so that the ways of drawing can be
    /// compared.
    void SaveNextPicture(std::filesystem::path file) { pictureFile = std::move(file); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> output;
    Renderer renderer;
    bool shown = false;
    std::filesystem::path pictureFile;

    void SavePicture(const std::filesystem::path& file) const;
};
