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

private:
    void SetPostion() const;
    void SetPage(int pageNum);
    void ImageShake();

    BlinkFrames frames;
    SceneObject currentIconTrans;
    int currentPage = 0;
    int heighestLevelNum = 1;
};
