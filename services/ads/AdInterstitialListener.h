/*
 * Holds the one callback that waits for the interstitial's display result, on top of the loading
 * and showing in the base class.
 */
#pragma once

#include <functional>

#include "services/ads/AdBaseListener.h"

/// Loads and shows the interstitials.
class AdInterstitialListener final : public AdBaseListener {
public:
    using Callback = std::function<void(const std::string& adId, bool shown)>;

    explicit AdInterstitialListener(std::string unit)
        : AdBaseListener(sdk::AdFormat::Interstitial, "Interstitial", std::move(unit)) {}

    // Open to the owner for the first load; display, failed display and dismissal ask for the next
    // one themselves.
    void LoadInterstitial() { Load(); }
    /// `callback` runs once, when the ad appears or fails to.
    void TryShowIntersititial(Callback callback);

private:
    void OnLoaded(const sdk::AdInfo&) override;
    void OnLoadFailed(const sdk::AdError& error) override;
    void OnDisplayed(const sdk::AdInfo& ad) override;
    void OnDisplayFailed(const sdk::AdInfo&, const sdk::AdError& error) override;
    void OnHidden(const sdk::AdInfo&) override;
    void OnRevenuePaid(const sdk::AdInfo& ad) override;
    void OnCallBack(const std::string& adId, bool isDisplay);

    // Empty while nobody is waiting. Another show request before the result replaces it, and the
    // earlier callback then never runs.
    Callback _interstitialCallBack;
};
