#pragma once

#include "ui/UIPanel.h"

/// The list of the ten trick levels, which open one after another.
class TrickInterfacePanel final : public UIPanel {
public:
    /// Opens the level after `won`, if that is a trick level.
    static void HighLevel(int won);

    void OnStart() override;
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;

private:
    void SetPostion() const;
    void SetPage();

    SceneObject currentIconTrans;
};
