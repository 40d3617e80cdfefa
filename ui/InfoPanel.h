#pragma once

#include "ui/UIPanel.h"

/// The tick, which stays until the next level, and the cross, which goes by itself.
class InfoPanel final : public UIPanel {
public:
    void ShowRight(Vec2 worldPos);
    void ShowWrong(Vec2 worldPos);
    void HideRight() const { Right.Hide(); }
    /// Since the game was launched.
    int CrossesShown() const { return crossesShown; }

    void Bind(Fields& f) override;
    void OnLateUpdate() override;

private:
    /// The point of the level that a mark stands on: a street that scrolls takes its mark along.
    struct Pin {
        SceneObject level;
        Vec2 local{};
    };
    static Pin PinAt(Vec2 worldPos);
    static void Follow(SceneObject mark, const Pin& pin);

    SceneObject Right;
    SceneObject Wrong;
    Pin rightPin, wrongPin;
    int crossesShown = 0;
};
