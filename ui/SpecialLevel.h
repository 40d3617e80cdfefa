#pragma once

#include "ui/UIPanel.h"

/// The five special levels, each unlocked for good by one video.
class SpecialLevel final : public UIPanel {
public:
    /// The screen that it is opened over; also the video's place in the analytics.
    enum Opener { FromWinPanel = 1, FromLevelSelect = 2 };
    static void Open(Opener from);

    void Bind(Fields& f) override;
    void Show() override;
    void OnBtnClick(std::string_view btnName) override;

private:
    void SetRatio() const;
    void SkipLevel(int level);
    void Enter(int level);

    Opener taNum = FromWinPanel;
    SceneObject SpecialLevelScrollView;
};
