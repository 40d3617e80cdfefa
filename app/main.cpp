#include <fmt/core.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "app/Application.h"
#include "app/DataFolder.h"
#include "app/FatalError.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

int main(int argc, char** argv) try {
    const auto parsed = ReadOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options& options = std::get<Options>(parsed);
    if (options.game.engine.debug) Log::SetThreshold(Log::Level::Debug);
    Application::CatchStopSignals();
    // Files that the game makes are the player's alone, those that SQLite makes beside the store included.
    umask(S_IRWXG | S_IRWXO);
    // Two games on one folder would each save the progress they hold, and the last to save would win.
    FolderLock lock(options.game.engine.dataFolder,
                    options.namedDataFolder ? FolderLock::Kind::Named : FolderLock::Kind::Own);
    if (lock.HeldElsewhere()) {
        ShowFatalError(
            fmt::format("Think Sideways is already running with its progress in {}: play on there, or "
                        "close it first",
                        options.game.engine.dataFolder.string()));
        return 1;
    }
    // A folder that cannot be made holds nothing: as when the disk fills up during play, the store keeps the
    // progress in memory and says that saving fails.
    if (!lock.Problem().empty() && !lock.Missing()) {
        ShowFatalError(fmt::format("Think Sideways cannot keep its progress in {}: {}",
                                   options.game.engine.dataFolder.string(), lock.Problem()));
        return 1;
    }
    // A folder deleted or moved while the game runs would let a second game in beside this one.
    SettingsStore::CheckBeforeEachSave([&lock] { return lock.Keep(); });
    Application application(options);
    application.Run();
    // Everything is saved. Taking SDL down would wait about 0.1 s for the audio thread to finish its nap and let the
    // device drain, then close the renderer, the window and the driver's threads one by one: the system takes all of
    // them back at once.
    std::fflush(nullptr);
    std::_Exit(0);
} catch (const std::exception& error) {
    ShowFatalError(error.what());
    return 1;
}
