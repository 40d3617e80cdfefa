#pragma once

#include "engine/canvas/Button.h"

/// Asks for one to five stars. Four or five lead on to the store's review.
class RatingPanel final : public Component {
public:
    static inline Ref<RatingPanel> Instance;

    void ShowRatingPanel();
    bool IsShown() const { return panel.IsActive(); }

    void Bind(Fields& f) override;
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    /// Lights the stars up to and including the one at index `showNum`.
    void SetLight(int showNum);
    void Accept() const;
    void Decline() const;
    void Close(bool evaluated) const;

    int count = 5;
    Sprite starLight;
    Sprite starBg;
    SceneObject starTran;
    Ref<Button> noBtn;
    Ref<Button> okBtn;
    SceneObject panel;
};
