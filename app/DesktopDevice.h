#pragma once

#include "app/Controls.h"
#include "app/Hardware.h"
#include "app/Window.h"
#include "engine/audio/Speaker.h"
#include "engine/platform/Device.h"

/// A phone made of a window, a mouse and a keyboard.
class DesktopDevice final : public Device {
public:
    /// With no `language`, the system's is used.
    DesktopDevice(PixelSize screen, std::optional<DeviceLanguage> language, Controls::ButtonFinder findButton);

    /// Comes before the next three. The game can start without it.
    void OpenWindow() { window.emplace(screen); }
    void Handle(const SDL_Event& event) { controls.Handle(event, window->Size()); }
    /// Shows the game's picture, with the resting finger and the help on top.
    void Show(DrawList picture);
    void SaveNextPicture(std::filesystem::path file) { window->SaveNextPicture(std::move(file)); }
    Viewport View() const { return {screen, window->Size(), controls.Degrees()}; }

    PixelSize ScreenSize() const override { return screen; }
    DeviceLanguage Language() const override { return language; }
    std::string Model() const override;
    unsigned RandomSeed() const override;
    LocalTime Now() const override;
    DeviceInput ReadInput() override { return controls.NextFrame(hardware.Gravity()); }
    void SetTextInput(bool active) override;
    void Vibrate(float strength, float seconds) override { hardware.Vibrate(strength, seconds); }
    std::unique_ptr<Sound> LoadSound(const std::filesystem::path& file) override { return speaker.Load(file); }

private:
    /// First in, last out: everything below uses SDL.
    struct Process {
        Process();
        ~Process() { SDL_Quit(); }
    } process;

    PixelSize screen;
    DeviceLanguage language;
    std::optional<Window> window;
    Speaker speaker;
    Hardware hardware;
    Controls controls;
    std::vector<Batch> helpCard;
};
