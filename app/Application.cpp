#include "app/Application.h"

#include <csignal>
#include <exception>
#include <thread>
#include <utility>

#include "app/FrameClock.h"
#include "app/SceneProbe.h"
#include "engine/base/Log.h"

namespace {

volatile std::sig_atomic_t hungUp = 0;
volatile std::sig_atomic_t started = 0;

// Until the game runs, nothing unsaved is lost by stopping at once, even in the middle of opening the store.
extern "C" void HangUp(int signal) {
    if (started != 0) {
        hungUp = 1;
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

Application::Application(const Options& options)
    : gameOptions(options.game),
      device(options.screen, options.language, FindLevelButton),
      lastFrame(options.frames),
      lastPicture(options.lastPicture) {}

// Opening the window takes most of the launch, so meanwhile the game is built, runs its first frame and decodes the
// pictures that it shows.
void Application::ShowFirstFrame() {
    DrawList picture;
    std::exception_ptr failure;
    {
        const std::jthread builder([&] {
            try {
                game.emplace(device, gameOptions);
                Frame();
                picture = game->engine.Draw();
                for (const Batch& batch : picture.batches) {
                    if (batch.texture) batch.texture->Level(1);
                }
            } catch (...) {
                failure = std::current_exception();
            }
        });
        device.OpenWindow();
    }
    if (failure) std::rethrow_exception(failure);
    ShowPicture(std::move(picture));
    Log::Debug("first frame shown");
}

void Application::CatchStopSignals() {
    // SDL keeps a handler that is there before it starts, rather than turning these into a quit event.
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, HangUp);
}

void Application::Run() {
    ShowFirstFrame();
    // A closed terminal, a logout, SIGTERM and SIGINT now save and quit.
    started = 1;
    FrameClock clock(std::chrono::steady_clock::now());
    while (!quit) {
        std::this_thread::sleep_until(clock.NextFrame());
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        quit = quit || hungUp != 0;
        for (int due = clock.TakeFrames(std::chrono::steady_clock::now()); due > 0 && !quit; --due) Frame();
        ShowPicture(game->engine.Draw());
    }
    game.reset();
}

void Application::Handle(const SDL_Event& event) {
    device.Handle(event);
    // SDL reports SIGINT and SIGTERM as this too.
    if (event.type == SDL_QUIT) quit = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F2) sceneLogWanted = game->engine.debug;
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game->engine.SetFocus(false);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game->engine.SetFocus(true);
}

void Application::ShowPicture(DrawList picture) {
    if (quit && !lastPicture.empty()) device.SaveNextPicture(lastPicture);
    device.Show(std::move(picture));
}

void Application::Frame() {
    game->Frame();
    quit = ++frame == lastFrame;
    if (std::exchange(sceneLogWanted, false)) LogScene(device.View(), frame);
}
