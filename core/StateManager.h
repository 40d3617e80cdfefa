#pragma once

#include "core/BaseManager.h"

enum class GameState { Playing, Stop };

/// The gate of player input: the dispatcher selects nothing unless the state is Playing.
class StateManager final : public BaseManager<StateManager> {
public:
    GameState gameState = GameState::Playing;

    static void Set(GameState state) { Instance->gameState = state; }
    static bool IsPlaying() { return Instance->gameState == GameState::Playing; }
};
