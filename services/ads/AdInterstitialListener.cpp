/*
 * Takes an interstitial from load to dismissal and keeps a next one coming. The caller hears back
 * when the ad appears or fails to, not when it closes.
 */
#include "services/ads/AdInterstitialListener.h"

#include <utility>

#include "core/LevelManager.h"
#include "engine/Runtime.h"

void AdInterstitialListener::TryShowIntersititial(Callback callback) {
    Show();
    _interstitialCallBack = std::move(callback);
}

void AdInterstitialListener::OnLoaded(const sdk::AdInfo&) {
    // The next failure starts again from the shortest wait.
    loadRetryAttempt = 0;
    EventLog("LoadedEvent");
}

void AdInterstitialListener::OnLoadFailed(const sdk::AdError& error) {
    LoadAgainLater();
    EventLog("Interstitial failed to load with error code: " + error.code);
}

void AdInterstitialListener::OnDisplayed(const sdk::AdInfo& ad) {
    EventLog("display ad");
    OnCallBack(ad.unit, true);
    LoadInterstitial();
}

void AdInterstitialListener::OnDisplayFailed(const sdk::AdInfo&, const sdk::AdError& error) {
    EventLog("Interstitial failed to display with error code: " + error.code);
    // No unit is passed on for a failed display, only a single space.
    OnCallBack(" ", false);
    LoadInterstitial();
}

void AdInterstitialListener::OnHidden(const sdk::AdInfo&) {
    EventLog("Interstitial dismissed");
    LoadInterstitial();
    // Taken at dismissal, so the time spent watching does not count towards the gap since the last
    // ad.
    LevelManager::Instance->lastInterTime = GameTime();
}

void AdInterstitialListener::OnRevenuePaid(const sdk::AdInfo& ad) {
    EventLog("Interstitial revenue paid");
    TrackAdRevenue(ad);
}

void AdInterstitialListener::OnCallBack(const std::string& adId, bool isDisplay) {
    // The member is emptied before the call, so a later event cannot run the callback twice, and
    // the callback may itself ask for another ad.
    if (const Callback callback = std::exchange(_interstitialCallBack, {})) callback(adId, isDisplay);
}
