#pragma once

#include "engine/Engine.h"

struct GameOptions {
    EngineOptions engine;
    int position = 0;  ///< If above 0, the game starts there instead of where the player left off.
};

/// The whole game on a device: the window and the play tool both run this.
class Game {
public:
    /// Throws ResourceError if the scene cannot be built.
    Game(Device& device, const GameOptions& options);

    /// Advances by one sixtieth of a second.
    void Frame();

    Engine engine;
};
