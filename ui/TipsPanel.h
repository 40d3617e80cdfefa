#pragma once

#include "ui/UIPanel.h"

/// The hint dialog.
class TipsPanel final : public UIPanel {
public:
    void ResetTips(std::string info) const;
};
