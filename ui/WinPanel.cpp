#include "ui/WinPanel.h"

#include "core/LevelManager.h"
#include "core/StateManager.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(WinPanel);

void WinPanel::OnBtnClick(std::string_view btnName) {
    if (btnName != "NextLevel") return;
    LevelManager::Instance->NextLevel();
    StateManager::Instance->gameState = GameState::Playing;
}
