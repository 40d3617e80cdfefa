#pragma once

#include "ui/UIPanel.h"

/// The bar that stays on screen while a level is played.
class MainPanel final : public UIPanel {
public:
    void ResetLevelNum(int levelNum) const;
    void OnBtnClick(std::string_view btnName) override;
};
