#pragma once

#include "ui/UIPanel.h"

/// The tick, which stays until the next level, and the cross, which goes by itself.
class InfoPanel final : public UIPanel {
public:
    void ShowRight(Vec2 worldPos) const;
    void ShowWrong(Vec2 worldPos);
    void HideRight() const { Right.Hide(); }
    /// Since the game was launched.
    int CrossesShown() const { return crossesShown; }

    void Bind(Fields& f) override;

private:
    SceneObject Right;
    SceneObject Wrong;
    int crossesShown = 0;
};
