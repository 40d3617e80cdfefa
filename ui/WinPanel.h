#pragma once

#include "ui/UIPanel.h"

/// The level-complete screen.
class WinPanel final : public UIPanel {
public:
    /// Moves on, as its "NextLevel" button does.
    void onBtnClk();
    /// Records the level as passed, loads the next and goes away.
    void NextLevel();

    void Bind(Fields& f) override;
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;
    void InitCached() override;

private:
    void ImageShake();
    /// Without the trick progress, the picture and the buttons take its room between them.
    void ShareRoom(bool trickShown);
    /// Points at the next-level button wherever it stands, on no other button.
    void PlaceHand() const;

    std::vector<Sprite> Hands;
    std::vector<Sprite> Tips;
    bool isChange = false;
    /// Where the picture stands and how large, with the trick progress below it.
    Vec2 cheerPosition{0, -330};
    float cheerScale = 1;
    Vec2 trickPosition;
    float shownCheerScale = 1;
};
