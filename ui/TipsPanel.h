/*
 * Declares the hint dialog, whose body text is set apart from showing it.
 */
#pragma once

#include "ui/UIPanel.h"

/// The hint dialog.
class TipsPanel final : public UIPanel {
public:
    void ResetTips(std::string info) const;

    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;
};
