#pragma once

#include "app/DesktopDevice.h"
#include "app/Options.h"

/// The game in its window.
class Application {
public:
    explicit Application(const Options& options);

    /// From now on SIGHUP, SIGINT and SIGTERM end the game: at once during the start, and by saving and quitting
    /// once it runs.
    static void CatchStopSignals();

    /// Plays until the window is closed, a signal asks it to stop or the frames run out, then ends the game, which
    /// saves everything. Destruction also saves, if it has not ended.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void ShowFirstFrame();
    void Frame();
    void ShowPicture(DrawList picture);

    const GameOptions gameOptions;
    DesktopDevice device;
    std::optional<Game> game;
    std::optional<long> lastFrame;
    const std::filesystem::path lastPicture;
    long frame = 0;
    bool quit = false;
    bool sceneLogWanted = false;
};
