/*
 * Logs what becomes of the banner, passes clicks on to the owner and reports revenue to
 * attribution.
 */
#pragma once

#include <functional>

#include "services/ads/AdBaseListener.h"

/// Hears about the banner. One that fails to load is not asked for again.
class AdBannerListener final : public AdBaseListener {
public:
    // `clicked` must not be empty, because OnClicked calls it without a test.
    AdBannerListener(std::string unit, std::function<void()> clicked)
        : AdBaseListener(sdk::AdFormat::Banner, "Banner", std::move(unit)), _callBack(std::move(clicked)) {}

private:
    void OnLoaded(const sdk::AdInfo&) override { EventLog("Banner ad loaded"); }

    void OnLoadFailed(const sdk::AdError& error) override {
        EventLog("Banner ad failed to load with error code: " + error.code);
    }

    void OnClicked(const sdk::AdInfo&) override {
        EventLog("ad clicked");
        _callBack();
    }

    // Revenue arrives as its own event, apart from loading and clicks, and is passed on as it
    // comes.
    void OnRevenuePaid(const sdk::AdInfo& ad) override {
        EventLog("ad revenue paid");
        TrackAdRevenue(ad);
    }

    std::function<void()> _callBack;
};
