#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

class AdBannerListener;
class AdBaseListener;
class AdInterstitialListener;
class AdRewardedListener;

/// Keeps an interstitial and a rewarded video loaded, and the banner on screen.
class AdService final : public Component {
public:
    static inline Ref<AdService> Instance;

    AdService();
    ~AdService() override;

    static bool IsInterstitialLoadingComplete();
    static void InterstitialAfreshLoading();
    static void ShowInterstitial();

    static bool IsRewardedLoadingComplete();
    /// `index` is 1 from the level-complete screen. `reward` may be empty; it runs once when the video is over, or at
    /// once if none is ready, and is told whether the video was watched to its end.
    void ShowRewardedAd(int index, std::function<void(bool)> reward);

    static void ShowBannerAd();
    static void HideBannerAd();

    static void OpenDebugger();
    static void EventLog(std::string_view tag, std::string_view info);
    /// Runs `load` after `duration`, unless a load of the listener's has succeeded by then.
    void WaitForTime(const AdBaseListener& listener, float duration, std::function<void()> load);

    void OnCreate() override;

private:
    void InitializeSDK();
    void OnInitialized();

    // None until the SDK is ready.
    std::unique_ptr<AdInterstitialListener> _adInterstitialListener;
    std::unique_ptr<AdRewardedListener> _adRewardedListener;
    std::unique_ptr<AdBannerListener> _adBannerListener;
};
