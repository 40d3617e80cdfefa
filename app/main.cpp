#include "app/Application.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) try {
    const auto parsed = ReadOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options& options = std::get<Options>(parsed);
    if (options.game.engine.debug) Log::SetThreshold(Log::Level::Debug);
    Application(options).Run();
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
