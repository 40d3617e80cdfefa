#pragma once

#include "ui/UIPanel.h"

/// The switches for sound, music and vibration. Each is a pair of buttons, of which one is shown.
class SettingPanel final : public UIPanel {
public:
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;

private:
    void ShowSwitches() const;
    /// Places the card for the screen below it, and gives the scale that it opens to.
    float PlaceCard() const;
};
