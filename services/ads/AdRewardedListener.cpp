/*
 * Takes a rewarded ad from load to dismissal and tells the caller whether the reward was earned.
 * The reward event only sets a flag; the callback reads it at dismissal, so a reward has to arrive
 * before then to count.
 */
#include "services/ads/AdRewardedListener.h"

#include <utility>

#include "core/StateManager.h"
#include "services/AnalyticsService.h"

void AdRewardedListener::TryShowRewarded(Callback callback) {
    Show();
    _rewardedCallBack = std::move(callback);
    // Cleared for each show, so that an earlier ad's reward is not given again.
    isGived = false;
}

void AdRewardedListener::OnLoaded(const sdk::AdInfo&) {
    loadRetryAttempt = 0;
    EventLog("Rewarded ad loaded");
}

void AdRewardedListener::OnLoadFailed(const sdk::AdError& error) {
    EventLog("Rewarded ad failed to load with error code: " + error.code);
    LoadAgainLater();
}

void AdRewardedListener::OnDisplayed(const sdk::AdInfo&) { EventLog("Rewarded ad displayed"); }

void AdRewardedListener::OnDisplayFailed(const sdk::AdInfo& ad, const sdk::AdError& error) {
    EventLog("Rewarded ad failed to display with error code: " + error.code);
    OnCallBack(ad.unit, false);
    AnalyticsService::Instance->OnAdRewardFail(error.message);
    LoadRewardedAd();
}

void AdRewardedListener::OnClicked(const sdk::AdInfo&) { EventLog("Rewarded ad clicked"); }

void AdRewardedListener::OnRewardReceived(const sdk::AdInfo&) {
    EventLog("Rewarded ad received reward");
    isGived = true;
}

void AdRewardedListener::OnHidden(const sdk::AdInfo& ad) {
    EventLog("Rewarded ad dismissed");
    // Set before the callback, so that a state the callback chooses is not overwritten.
    StateManager::Instance->gameState = GameState::Playing;
    OnCallBack(ad.unit, true);
    LoadRewardedAd();
}

void AdRewardedListener::OnRevenuePaid(const sdk::AdInfo& ad) {
    EventLog("Rewarded ad revenue paid");
    TrackAdRevenue(ad);
}

void AdRewardedListener::OnCallBack(const std::string& adId, bool isDisplay) {
    // The last argument is the opposite of `isDisplay`: a dismissed ad passes true and false, a
    // failed display false and true. Emptying the member first keeps the callback to a single run.
    if (const Callback callback = std::exchange(_rewardedCallBack, {})) callback(adId, isDisplay, isGived, !isDisplay);
}
