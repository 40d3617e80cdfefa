/*
 * Settles how a level ends and plays that ending once. Win and Fail put up a mark and then start
 * the ending, and both endings pass through BeginEnding, which checks the outcome and lets a
 * single call through. What follows is timed with After and runs through the managers' shared
 * instances.
 */
#include "core/BaseLevel.h"

#include <utility>

#include "core/LevelKey.h"
#include "core/LevelManager.h"
#include "core/StateManager.h"
#include "engine/Runtime.h"
#include "interaction/BaseController.h"
#include "ui/UIManager.h"
#include "ui/WinPanel.h"

void BaseLevel::Win(MarkPlace at) {
    ShowRight(at);
    DelayToNext();
}

void BaseLevel::Fail(float restartAfter, MarkPlace at) {
    // A failure claimed earlier still passes here, since it sets the outcome but not `ending`.
    if (HasWon() || ending || IsReplaced()) return;
    ShowWrong(at);
    RestartAfter(restartAfter);
}

void BaseLevel::ShowWrong(MarkPlace at) { at ? UIManager::Instance->ShowWrong(*at) : UIManager::Instance->ShowWrong(); }

bool BaseLevel::ShowRight(MarkPlace at) {
    ClaimWin();
    if (!HasWon() || IsReplaced() || std::exchange(tickShown, true)) return false;
    at ? UIManager::Instance->ShowRight(*at) : UIManager::Instance->ShowRight();
    return true;
}

void BaseLevel::DelayToNext() {
    if (!BeginEnding(Outcome::Won)) return;
    Stored().SetBool(LevelKey("Win", LevelManager::Instance->ShowNumber()), true);
    StateManager::Instance->gameState = GameState::Stop;
    for (const auto& controller : Object().GetAll<BaseController>()) controller->isSelected = false;
    After(1, [] { LevelManager::Instance->ShowInterstitialAfterWin(); });
    After(1.5f, [] { UIManager::Instance->ShowPanel<WinPanel>(); });
}

void BaseLevel::RestartAfter(float seconds) {
    if (BeginEnding(Outcome::Failed)) After(seconds, [] { LevelManager::Instance->RestartLevel(); });
}

bool BaseLevel::Claim(Outcome claimed) {
    if (IsDecided() || IsReplaced()) return false;
    outcome = claimed;
    return true;
}

bool BaseLevel::BeginEnding(Outcome claimed) {
    // Claim's result is ignored on purpose: after ClaimWin, DelayToNext gets false from Claim, yet
    // the outcome matches and the ending starts. `ending` is exchanged last, so a call with the
    // wrong outcome leaves it unset.
    Claim(claimed);
    return outcome == claimed && !IsReplaced() && !std::exchange(ending, true);
}
