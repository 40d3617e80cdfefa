#pragma once

#include "ui/BlinkFrames.h"
#include "ui/UIPanel.h"

/// The main sequence, nine levels to a page, and the way into the trick mode.
class SelectLevelPanel final : public UIPanel {
public:
    void Bind(Fields& f) override { frames.Bind(f); }
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;

    // Where a panel opened over the grid may stand, in `frame`'s units.
    /// The bottom of the row that holds `slot`, its tick and marker included.
    float RowBottom(int slot, SceneObject frame) const;
    /// The top of the page arrows.
    float ArrowsTop(SceneObject frame) const;

private:
    void SetPostion() const;
    void SetPage(int pageNum);
    void ImageShake();

    BlinkFrames frames;
    SceneObject currentIconTrans;
    int currentPage = 0;
    int heighestLevelNum = 1;
};
