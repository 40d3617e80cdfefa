#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/BaseManager.h"

class LevelOrder;

/// Knows where the player stands in the play order, and owns the current level.
class LevelManager final : public BaseManager<LevelManager> {
public:
    static constexpr int LastMainPosition = 83;
    static constexpr int FirstTrickPosition = 84;
    static constexpr int LastTrickPosition = 93;
    static constexpr int FirstSpecialPosition = 101;
    static constexpr int LastSpecialPosition = 105;

    static constexpr const char* abValue = "B";
    /// Interstitials asked for.
    static inline int interstitialLevelNum = 0;

    int TotleLevelNum = 0;
    SceneObject CurrentLevel;
    /// While the current level could not be built: the file to blame, empty if no one file is.
    std::optional<std::filesystem::path> brokenLevelFile;
    /// When the last interstitial closed.
    float lastInterTime = -30;

    /// The stored position in the play order, from 1.
    static int LevelNumber();
    static void SetLevelNumber(int position);
    /// LevelNumber folded into the order. The keys of a level and the analytics use this one.
    int ShowNumber() const { return CurrentLevelPrefabIndex() + 1; }
    int CurrentLevelPrefabIndex() const { return GetCurrentIndex(LevelNumber(), TotleLevelNum, 0); }
    const std::string& CurrentLevelPrefabName() const;
    static int GetCurrentIndex(int levelNumber, int levelLength, int startIndex);
    static int GetHeighestLevelNum();
    /// Since the game was launched.
    int RestartsMade() const { return restartsMade; }

    /// Moves on after a win or a skip.
    void NextLevel();
    void RestartLevel();
    void SetToLevel(int levelNum);
    void ShowInterstitialAfterWin();

    void Bind(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void ChangeLevel(int levelnum);
    void ChangeNextBtn();
    static void ReportLevelMilestones();

    Ref<LevelOrder> _levelOrder;
    SceneObject nextLevel;
    SceneObject getTipsBtn;
    int restartNum = 1;  ///< Attempts since the last advance.
    int restartsMade = 0;
    int changeBtn = 0;
};
