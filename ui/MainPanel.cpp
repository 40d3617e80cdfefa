#include "ui/MainPanel.h"

#include <fmt/core.h>

#include "core/LevelManager.h"
#include "core/StateManager.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(MainPanel);

void MainPanel::ResetLevelNum(int levelNum) const {
    if (LevelManager::Instance->ShowNumber() > LevelManager::LastMainPosition)
        levelNum -= LevelManager::LastMainPosition;
    GetGameObject("LevelNum").SetText(fmt::format("NO.{}", levelNum));
}

void MainPanel::OnBtnClick(std::string_view btnName) {
    if (btnName != "Retry") return;
    StateManager::Instance->gameState = GameState::Playing;
    LevelManager::Instance->RestartLevel();
}
