#include "core/LevelManager.h"

#include <cmath>

#include "core/BaseLevel.h"
#include "core/LevelKey.h"
#include "core/LevelOrder.h"
#include "core/QuestionManager.h"
#include "core/SoundManager.h"
#include "core/StateManager.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/base/BrokenFiles.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "interaction/ObjectName.h"
#include "interaction/SilentMistakes.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/MilestoneReporter.h"
#include "ui/InfoPanel.h"
#include "ui/MainPanel.h"
#include "ui/RatingPanel.h"
#include "ui/UIManager.h"
#include "ui/WinPanel.h"

REGISTER_COMPONENT(LevelManager);

namespace {

/// The number after "Level" in a template's id, which picks the question and the hint.
int TextNumber(std::string_view id) {
    const auto number = ParseNumber<short>(id.substr(std::min<std::size_t>(5, id.size())));
    if (!number) throw ResourceError(fmt::format("the level id \"{}\" has no text number", id));
    return *number;
}

void OfferRating(int position) {
    if (position % 10 == 6 && Stored().GetInt("HasEvaluate") == 0) RatingPanel::Instance->ShowRatingPanel();
}

/// True the first time that the highest position is `position`.
bool ReachedMilestone(int position, const char* key) {
    if (LevelManager::GetHeighestLevelNum() != position || Stored().GetInt(key) != 0) return false;
    Stored().SetInt(key, 1);
    Stored().Save();
    return true;
}

void ReportFinish(int position) {
    // Analytics numbers the trick and special levels from 9989.
    const int levelId = position < LevelManager::FirstTrickPosition ? position : position + 9905;
    const auto flag = [&](const char* prefix) { return Stored().GetBool(LevelKey(prefix, position)); };
    AnalyticsService::Instance->OnLevelFinish(levelId, flag("Tip"), flag("NextLevel"), flag("Win"),
                                              Stored().GetInt(LevelKey("RestartLevel", position)));
}

/// Where the template writes the object of that name, for the line of a fault; its root where it does not.
pugi::xml_node ElementNamed(const XmlFile& file, const std::string& name) {
    const pugi::xml_node root = file.Root("Object");
    const pugi::xml_node named = root.find_node([&](pugi::xml_node node) {
        return std::string_view(node.name()) == "Object" && node.attribute("name").value() == name;
    });
    return named ? named : root;
}

}  // namespace

int LevelManager::LevelNumber() { return std::max(1, Stored().GetInt("LevelNum", 1)); }
void LevelManager::SetLevelNumber(int position) { Stored().SetInt("LevelNum", position); }
int LevelManager::GetHeighestLevelNum() { return std::max(1, Stored().GetInt("HighestNum", 1)); }

int LevelManager::GetCurrentIndex(int levelNumber, int levelLength, int startIndex) {
    if (levelLength <= startIndex) return 0;
    if (levelNumber <= levelLength) return levelNumber - 1;
    return startIndex + (levelNumber - levelLength - 1) % (levelLength - startIndex);
}

const std::string& LevelManager::CurrentLevelPrefabName() const {
    if (TotleLevelNum == 0) throw ResourceError("there is no level to play: the play order is empty");
    return _levelOrder->levelOrder[CurrentLevelPrefabIndex()];
}

void LevelManager::Bind(Fields& f) {
    f("nextLevel", nextLevel);
    f("getTipsBtn", getTipsBtn);
}

void LevelManager::OnCreate() {
    BaseManager::OnCreate();
    _levelOrder = Object().Child(0).Get<LevelOrder>();
    TotleLevelNum = static_cast<int>(_levelOrder->levelOrder.size());
}

void LevelManager::OnStart() {
    ChangeLevel(ShowNumber());
    for (int position = 1; position <= TotleLevelNum; ++position) {
        const std::string key = LevelKey("RestartLevel", position);
        if (!Stored().HasKey(key)) Stored().SetInt(key, 1);
    }
    Stored().Save();
    interstitialLevelNum = Stored().GetInt("InterstitialCount");
}

void LevelManager::OnLateUpdate() {
    if (!Input::DebugKey(' ')) return;
    NextLevel();
    StateManager::Instance->gameState = GameState::Playing;
    SoundManager::Instance->stopClip(SoundManager::LevelComplete);
}

void LevelManager::NextLevel() {
    restartNum = 1;
    const int finished = ShowNumber();
    ReportFinish(finished);

    int next = GetCurrentIndex(finished + 1, TotleLevelNum, 0) + 1;
    const int reached = next <= FirstTrickPosition ? std::min(next, LastMainPosition) : 0;
    Stored().SetInt("HighestNum", std::max(reached, GetHeighestLevelNum()));
    Stored().SetBool(LevelKey("PassLevel", finished), true);
    // The main sequence starts over, and the trick mode leads back into it.
    if (next == LastMainPosition + 1) next = 1;
    SetLevelNumber(next == LastTrickPosition + 1 ? GetHeighestLevelNum() : next);
    // A level's end reaches the file itself, so that a write-ahead log lost with a kill takes no level with it.
    Stored().Checkpoint();

    ReportLevelMilestones();
    OfferRating(next);
    ChangeLevel(LevelNumber());
}

void LevelManager::RestartLevel() {
    ++restartsMade;
    Stored().SetInt(LevelKey("RestartLevel", ShowNumber()), ++restartNum);
    ChangeLevel(ShowNumber());
}

void LevelManager::SetToLevel(int levelNum) {
    SetLevelNumber(levelNum);
    if (ShowNumber() <= LastMainPosition) OfferRating(ShowNumber());
    ChangeLevel(ShowNumber());
}

void LevelManager::ShowInterstitialAfterWin() {
    if (ShowNumber() <= 2) return;
    Stored().SetInt("InterstitialCount", ++interstitialLevelNum);
    Stored().Save();
    if (AdService::IsInterstitialLoadingComplete()) {
        AdService::ShowInterstitial();
    } else {
        AdService::InterstitialAfreshLoading();
    }
}

void LevelManager::ChangeLevel(int levelnum) try {
    UIManager& ui = *UIManager::Instance;
    // Left standing, its button would pass the new level unplayed.
    if (ui.IsShown<WinPanel>()) ui.HidePanel<WinPanel>();
    if (CurrentLevel) CurrentLevel.Destroy();
    CurrentLevel = {};
    brokenLevelFile.reset();

    const std::string id = CurrentLevelPrefabName();
    const auto file = Engine::Current().resources.LoadXml("Level/" + id);
    std::vector<std::string> names;
    {
        const ObjectName::Gathering gathering;
        CurrentLevel = Instantiate(*file, SceneRoot().Child("LevelRoot"));
        names = gathering.Names();
    }
    // Without its script a level shows, but nothing in it answers the player.
    if (!CurrentLevel.Get<BaseLevel>()) {
        CurrentLevel.Destroy();
        CurrentLevel = {};
        file->Fail(file->Root("Object"), "the level has no level script on its root object");
    }
    // As a broken template: the player is told, and can skip it.
    if (const auto mistake = FindSilentMistake(CurrentLevel, names)) {
        CurrentLevel.Destroy();
        CurrentLevel = {};
        file->Fail(ElementNamed(*file, mistake->object), mistake->text);
    }
    ui.GetPanel<MainPanel>()->ResetLevelNum(levelnum);
    ui.GetPanel<InfoPanel>()->HideRight();
    QuestionManager::Instance->ResetQuestion(TextNumber(id));
    AnalyticsService::Instance->OnLevelStart(true);
    ChangeNextBtn();
} catch (const ResourceError& error) {
    BrokenFiles::Report(error);
    brokenLevelFile = error.file;
    // The bar still says where the player is, beside the notice that tells what is wrong.
    Guarded([&] { UIManager::Instance->GetPanel<MainPanel>()->ResetLevelNum(levelnum); });
}

// Now and then the two buttons of the level-complete screen trade places.
void LevelManager::ChangeNextBtn() {
    const int creation = changeBtn++;
    if (creation == 4 || creation == 5 || (creation >= 8 && creation <= 11)) {
        const Vec2 next = nextLevel.LocalPosition();
        const Vec2 tips = getTipsBtn.LocalPosition();
        // Where the screen stacks them they share their x, and only their rows can trade.
        if (std::abs(next.x - tips.x) < 1) {
            nextLevel.SetLocalY(tips.y);
            getTipsBtn.SetLocalY(next.y);
        } else {
            nextLevel.SetLocalX(tips.x);
            getTipsBtn.SetLocalX(next.x);
        }
    } else if (creation == 12) {
        changeBtn = 0;
    }
}

void LevelManager::ReportLevelMilestones() {
    if (ReachedMilestone(6, "PassLevelNum5")) {
        MilestoneReporter::Instance->OnTapLevel5();
    } else if (ReachedMilestone(11, "PassLevelNum10")) {
        MilestoneReporter::Instance->OnTapLevel10();
    }
}
