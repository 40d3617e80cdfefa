#pragma once

#include "ui/BlinkFrames.h"
#include "ui/UIPanel.h"

/// The skip dialog. A skip costs two tips, or nothing for a level that was passed before.
class PassHintPanel final : public UIPanel {
public:
    void Bind(Fields& f) override { frames.Bind(f); }
    void OnStart() override;
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;

private:
    void Skip();
    void EarnTip() const;
    void Language() const;

    BlinkFrames frames;
};
