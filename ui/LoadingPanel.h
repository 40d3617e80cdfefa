#pragma once

#include "ui/UIPanel.h"

/// The notice that no video is ready. It grows in and goes away by itself.
class LoadingPanel final : public UIPanel {
public:
    void Show() override;

private:
    Routine Cycle();
    /// Clear of the buttons and texts of the screen that it comes over.
    void Place() const;

    bool isLoading = false;
};
