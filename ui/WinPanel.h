#pragma once

#include "ui/UIPanel.h"

/// The level-complete screen.
class WinPanel final : public UIPanel {
public:
    void OnBtnClick(std::string_view btnName) override;
};
