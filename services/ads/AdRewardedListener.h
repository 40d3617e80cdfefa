#pragma once

#include <functional>

#include "services/ads/AdBaseListener.h"

/// Loads and shows the rewarded videos.
class AdRewardedListener final : public AdBaseListener {
public:
    /// `closed` means cut short by a failure to display, not closed by the player.
    using Callback = std::function<void(const std::string& adId, bool displayed, bool given, bool closed)>;

    explicit AdRewardedListener(std::string unit)
        : AdBaseListener(sdk::AdFormat::Rewarded, "Rewarded", std::move(unit)) {}

    void LoadRewardedAd() { Load(); }
    /// `callback` runs once, when the video is closed or fails to appear.
    void TryShowRewarded(Callback callback);

private:
    void OnLoaded(const sdk::AdInfo&) override;
    void OnLoadFailed(const sdk::AdError& error) override;
    void OnDisplayed(const sdk::AdInfo&) override;
    void OnDisplayFailed(const sdk::AdInfo& ad, const sdk::AdError& error) override;
    void OnClicked(const sdk::AdInfo&) override;
    void OnRewardReceived(const sdk::AdInfo&) override;
    void OnHidden(const sdk::AdInfo& ad) override;
    void OnRevenuePaid(const sdk::AdInfo& ad) override;
    void OnCallBack(const std::string& adId, bool isDisplay);

    Callback _rewardedCallBack;
    bool isGived = false;
};
