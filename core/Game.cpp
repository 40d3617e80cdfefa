#include "core/Game.h"

#include "core/LevelManager.h"
#include "core/LevelOrder.h"
#include "engine/base/Guarded.h"
#include "engine/scene/Templates.h"
#include "engine/text/Font.h"

Game::Game(Device& device, const GameOptions& options)
    : outside(device, options.engine, options.witness), engine(device, options.engine) {
    // Cheap to check, and without them nothing can be shown: a broken install stops here, naming the file.
    Font::CheckFiles();
    LevelOrder::CheckFile();
    // A picture or a sound cut short is read only when it is needed, and some readers take what they get.
    engine.resources.CheckSizes();
    engine.background = Rgb(0xfff6e9);
    if (options.position > 0) LevelManager::SetLevelNumber(options.position);
    Instantiate("Main", SceneRoot());
}

void Game::Frame() {
    Guarded([&] { outside.local.Step(FrameTime); });
    engine.paused = outside.local.ads.CoversScreen();
    engine.Frame();
}
