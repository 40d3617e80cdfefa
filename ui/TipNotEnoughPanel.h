#pragma once

#include "ui/BlinkFrames.h"
#include "ui/UIPanel.h"

/// Offers a video in exchange for the hint when the wallet is empty.
class TipNotEnoughPanel final : public UIPanel {
public:
    void Bind(Fields& f) override { frames.Bind(f); }
    void OnStart() override;
    void Show() override;
    void Hide() override;
    void OnBtnClick(std::string_view btnName) override;

private:
    void GrantHint();

    BlinkFrames frames;
};
