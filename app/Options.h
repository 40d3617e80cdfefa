#pragma once

#include <optional>
#include <variant>

#include "core/Game.h"

/// What the command line asks for.
struct Options {
    PixelSize screen{750, 1334};
    std::optional<DeviceLanguage> language;  ///< None for the system's.
    std::optional<long> frames;              ///< Quit after this many.
    std::filesystem::path lastPicture;       ///< Where the picture of the last of those frames goes, if anywhere.
    bool namedDataFolder = false;            ///< --data-dir named the folder, rather than the game's own.
    GameOptions game;
};

/// The options, or the exit code if it has printed the help or a complaint instead.
std::variant<Options, int> ReadOptions(int argc, char** argv);
