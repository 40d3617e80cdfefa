#pragma once

#include "core/BaseManager.h"

enum class ScreenType { Normal, Narrow, Wide };

/// Classifies the screen's shape once, before any panel or level asks.
class ScreenManager final : public BaseManager<ScreenManager> {
public:
    ScreenType screenType = ScreenType::Normal;
    /// Only just narrow.
    bool isSamsung = false;

    void OnCreate() override;
    int CreationPriority() const override { return -101; }
};
