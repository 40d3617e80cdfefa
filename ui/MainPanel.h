#pragma once

#include "ui/BlinkFrames.h"
#include "ui/UIPanel.h"

/// The bar that stays on screen while a level is played. It holds the wallet of tips.
class MainPanel final : public UIPanel {
public:
    static int tipsnum();
    /// Changes the wallet, shows it and saves.
    void AddTips(int change) const;
    /// The tip that a video has earned.
    void EarnTip() const;
    static void CountWatchedVideo();

    void ResetLevelNum(int levelNum) const;
    void HideLevelNum(bool isHide) const { GetGameObject("LevelNum").SetActive(isHide); }

    void Bind(Fields& f) override;
    void InitCached() override;
    void OnStart() override;
    void OnBtnClick(std::string_view btnName) override;

private:
    void AskForHint() const;
    void ImageShake();

    BlinkFrames frames;
    SceneObject Tipsnum;
};
