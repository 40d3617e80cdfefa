#pragma once

#include "ui/UIPanel.h"

/// The level-complete screen.
class WinPanel final : public UIPanel {
public:
    /// Moves on, as its "NextLevel" button does.
    void onBtnClk();
    /// Records the level as passed, loads the next and goes away.
    void NextLevel();

    void Bind(Fields& f) override;
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;
    void InitCached() override;

private:
    void ImageShake();

    std::vector<Sprite> Hands;
    std::vector<Sprite> Tips;
    bool isChange = false;
};
