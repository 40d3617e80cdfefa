/*
 * Connects the game to the ads SDK and reports what happens to the analytics service. OnCreate
 * asks the SDK to initialise, and its callback creates the three listeners, starts the first loads
 * and shows the banner. Until then the listeners are null, so the ready checks answer false and
 * the show methods take their not-ready path. OnCreate must run before the static methods that go
 * through Instance.
 */
#include "services/AdService.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Templates.h"
#include "services/AnalyticsService.h"
#include "services/OutsideServices.h"
#include "services/ads/AdBannerListener.h"
#include "services/ads/AdInterstitialListener.h"
#include "services/ads/AdRewardedListener.h"

REGISTER_COMPONENT(AdService);

AdService::AdService() = default;
AdService::~AdService() = default;

void AdService::OnCreate() {
    Instance = this;
    InitializeSDK();
}

void AdService::InitializeSDK() {
    Sdk().ads.Initialize(ServiceSetting("AdSdkKey"), [this] { OnInitialized(); });
}

void AdService::OnInitialized() {
    Log::Info("The ads SDK is initialised");
    _adInterstitialListener = std::make_unique<AdInterstitialListener>(ServiceSetting("InterstitialAdUnit"));
    _adRewardedListener = std::make_unique<AdRewardedListener>(ServiceSetting("RewardedAdUnit"));
    _adBannerListener = std::make_unique<AdBannerListener>(ServiceSetting("BannerAdUnit"), [] {
        EventLog("Banner", "发送事件");
        AnalyticsService::Instance->OnClickBanner(1);
    });
    _adInterstitialListener->LoadInterstitial();
    _adRewardedListener->LoadRewardedAd();

    Sdk().ads.CreateBanner(_adBannerListener->unit, sdk::BannerPosition::BottomCentre, {1, 1, 1, 0});
    // The banner may still be loading here; LocalAds only sets a flag and counts the banner as on
    // screen once it is loaded as well.
    ShowBannerAd();

    // Started from this callback, so an ads SDK that never answers also leaves this start undone.
    Sdk().attribution.Start(ServiceSetting("AttributionAppToken"), sdk::Environment::Production);
    AnalyticsService::Instance->OnAdInit(Sdk().ads.IsInitialized());
}

bool AdService::IsInterstitialLoadingComplete() {
    return Instance->_adInterstitialListener && Instance->_adInterstitialListener->IsReady();
}

void AdService::InterstitialAfreshLoading() {
    if (Instance->_adInterstitialListener) Instance->_adInterstitialListener->LoadInterstitial();
}

void AdService::ShowInterstitial() {
    if (!IsInterstitialLoadingComplete()) {
        AnalyticsService::Instance->OnAdInter(false, false, " ");
        EventLog("Try Show Interstitial", "Ad not ready");
        return;
    }
    EventLog("Try Show Interstitial", "ShowInterstitial");
    Instance->_adInterstitialListener->TryShowIntersititial(
        [](const std::string& adId, bool shown) { AnalyticsService::Instance->OnAdInter(true, shown, adId); });
}

bool AdService::IsRewardedLoadingComplete() {
    return Instance->_adRewardedListener && Instance->_adRewardedListener->IsReady();
}

void AdService::ShowRewardedAd(int index, std::function<void(bool)> reward) {
    if (!IsRewardedLoadingComplete()) {
        AnalyticsService::Instance->OnAdRewardClick(false, false, index, false, false, " ");
        // The caller gets its answer in this branch too, before the method returns, so it need not
        // handle an unready video separately.
        if (reward) reward(false);
        EventLog("Try Show RewardAd", "Ad not ready");
        return;
    }
    EventLog("Try Show RewardAd", "Show");
    // The index and reward are captured by copy, because the video ends after this call has
    // returned.
    _adRewardedListener->TryShowRewarded([=](const std::string& adId, bool displayed, bool given, bool closed) {
        AnalyticsService::Instance->OnAdRewardClick(true, displayed, index, given, closed, adId);
        // A fault in the caller must not stop the next video from loading.
        if (reward) Guarded([&] { reward(given); });
    });
}

void AdService::ShowBannerAd() { Sdk().ads.SetBannerVisible(true); }
void AdService::HideBannerAd() { Sdk().ads.SetBannerVisible(false); }
void AdService::OpenDebugger() { Sdk().ads.OpenDebugger(); }
void AdService::EventLog(std::string_view tag, std::string_view info) { Log::Info("{}:{}", tag, info); }

void AdService::WaitForTime(const AdBaseListener& listener, float duration, std::function<void()> load) {
    // The listener is captured by reference and must still exist when the delay ends. Its attempt
    // count is read only then, so if it is back at 0 the load is skipped.
    After(duration, [&listener, load = std::move(load)] {
        if (listener.loadRetryAttempt > 0) load();
    });
}
