#pragma once

#include "ui/UIPanel.h"

/// Tells how far away the trick mode is, and leads into it once it is unlocked.
class TrickTipPanel final : public UIPanel {
public:
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;
};
