#pragma once

#include "engine/Engine.h"
#include "services/OutsideServices.h"

struct GameOptions {
    EngineOptions engine;
    int position = 0;  ///< If above 0, the game starts there instead of where the player left off.
    /// Sees everything that is reported to the outside services.
    std::function<void(const sdk::Event&)> witness;
};

/// The screens that the game lays itself out on: upright, with sides from 200 to 4096 pixels.
constexpr int SmallestScreenSide = 200;
constexpr int LargestScreenSide = 4096;
inline bool FitsScreen(PixelSize screen) {
    return screen.x >= SmallestScreenSide && screen.y <= LargestScreenSide && screen.x <= screen.y;
}

/// The whole game on a device: the window and the play tool both run this.
class Game {
public:
    /// Throws if the scene cannot be built, or the service settings, the play order or the fonts are broken.
    Game(Device& device, const GameOptions& options);

    /// Advances by one sixtieth of a second.
    void Frame();

    OutsideServices outside;  ///< Outlives the engine, whose last act is to log out.
    Engine engine;
};
