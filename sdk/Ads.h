#pragma once

#include <array>
#include <functional>
#include <string>

namespace sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class BannerPosition { TopCentre, BottomCentre };

struct AdInfo {
    std::string unit;
    std::string network;
    std::string placement;
    double revenue = 0;  // US dollars
};

struct AdError {
    std::string code;
    std::string message;
};

// Hears about the ads of one format, on the main thread and never inside the call that asked.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnLoaded(const AdInfo&) {}
    virtual void OnLoadFailed(const AdError&) {}
    virtual void OnDisplayed(const AdInfo&) {}
    virtual void OnDisplayFailed(const AdInfo&, const AdError&) {}
    virtual void OnClicked(const AdInfo&) {}
    virtual void OnRewardReceived(const AdInfo&) {}
    virtual void OnHidden(const AdInfo&) {}
    virtual void OnRevenuePaid(const AdInfo&) {}
};

// Advertising mediation.
class Ads {
public:
    using Colour = std::array<float, 4>;  // red, green, blue, alpha

    virtual ~Ads() = default;

    virtual void Initialize(const std::string& sdkKey, std::function<void()> initialized) = 0;
    virtual bool IsInitialized() const = 0;
    // One listener a format; null unsubscribes.
    virtual void SetListener(AdFormat format, AdListener* listener) = 0;

    // Interstitials and rewarded videos. A show uses up the loaded ad.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    // The banner loads itself, and starts hidden.
    virtual void CreateBanner(const std::string& unit, BannerPosition position, Colour background) = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    virtual void OpenDebugger() = 0;
};

}  // namespace sdk
