#pragma once

#include "ui/UIPanel.h"

/// The list of the ten trick levels, which open one after another.
class TrickInterfacePanel final : public UIPanel {
public:
    /// Opens one more trick level, counted from the stored progress: each won trick level does, a replay too.
    static void HighLevel();

    void OnStart() override;
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;

private:
    void SetPostion() const;
    /// Spreads the list into a screen taller than it.
    void SpreadList() const;
    void SetPage();

    SceneObject currentIconTrans;
};
