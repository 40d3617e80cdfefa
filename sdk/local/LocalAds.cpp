/*
 * Simulates banner, interstitial and rewarded ads with timers. Load and Show return at once, and
 * the listener hears the outcome from a queued reply or from Step, not from inside the call. Each
 * format has one slot, which goes from Empty through Loading to Loaded and is emptied again by
 * Show. At most one full-screen ad is up at a time, and it stays until Close takes it down.
 */
#include "sdk/local/LocalAds.h"

#include <algorithm>
#include <utility>

namespace sdk {
namespace {

constexpr float initializeSeconds = 0.1f;
constexpr float loadSeconds = 0.2f;
constexpr double revenuePerImpression = 0.01;

// How the log names an ad unit, which it never shows.
const char* UnitName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner unit";
        case AdFormat::Interstitial:
            return "interstitial unit";
        case AdFormat::Rewarded:
            return "rewarded unit";
    }
    return "ad unit";
}

}  // namespace

void LocalAds::Initialize(const std::string& sdkKey, std::function<void()> initialized) {
    if (sdkKey.empty()) return;
    context.replies.After(initializeSeconds, [this, initialized = std::move(initialized)] {
        if (context.faults.adsNeverInitialize) return;
        // Set before the callback, which may ask IsInitialized, as AdService::OnInitialized does.
        isInitialized = true;
        initialized();
    });
}

void LocalAds::SetListener(AdFormat format, AdListener* listener) { SlotOf(format).listener = listener; }

void LocalAds::Load(AdFormat format, const std::string& unit) {
    Slot& slot = SlotOf(format);
    // Concealed before the write, or the unit itself would land in the file.
    context.log.Conceal(unit, UnitName(format));
    context.log.Write({Channel::Ads, "load", {{"unit", unit}}});
    // A request during a running load is logged but otherwise dropped, even for another unit, so
    // one load gives one answer.
    if (slot.state == State::Loading) return;
    // A loaded ad for the same unit is kept and only announced again; asking for another unit
    // discards it and starts a new load.
    if (!IsReady(format, unit)) slot.state = State::Loading;
    slot.info = {.unit = unit, .network = "Placeholder", .placement = "default", .revenue = revenuePerImpression};
    if (slot.state == State::Loaded) {
        context.replies.Soon([this, format] { Tell(format, &AdListener::OnLoaded); });
    } else {
        context.replies.After(loadSeconds, [this, format] { FinishLoad(format); });
    }
}

bool LocalAds::IsReady(AdFormat format, const std::string& unit) const {
    return SlotOf(format).state == State::Loaded && SlotOf(format).info.unit == unit;
}

void LocalAds::Show(AdFormat format, const std::string& unit) {
    const bool wasReady = IsReady(format, unit);
    // Used up at the call, so a second Show before the next step finds nothing ready and ends in
    // OnDisplayFailed. A display that fails costs the ad too.
    if (wasReady) SlotOf(format).state = State::Empty;
    context.log.Conceal(unit, UnitName(format));
    context.log.Write({Channel::Ads, "show", {{"unit", unit}}});
    context.replies.Soon([this, format, wasReady] { Display(format, wasReady); });
}

// The placeholder has its own place and look.
void LocalAds::CreateBanner(const std::string& unit, BannerPosition, Colour) { Load(AdFormat::Banner, unit); }

void LocalAds::OpenDebugger() { context.log.Write({Channel::Ads, "debugger", {}}); }

void LocalAds::Step(float seconds) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        if (context.faults.adLoad && SlotOf(format).state == State::Loaded) FailLoad(format);
    }
    // The exchange runs only once the banner is on screen, so its revenue is reported a single
    // time, however often it is hidden and shown.
    if (IsOnScreen(AdFormat::Banner) && !std::exchange(bannerPaid, true)) {
        Tell(AdFormat::Banner, &AdListener::OnRevenuePaid);
    }
    secondsShown += seconds;
    if (IsOnScreen(AdFormat::Interstitial) && secondsShown >= interstitialSeconds) Close();
    // The countdown is clamped to exactly 0, which pays the reward once: with 3 seconds and steps
    // of 0.5 that is the sixth step. Closing earlier stops it without a reward.
    if (secondsLeft > 0 && !closing) {
        secondsLeft = std::max(0.0f, secondsLeft - seconds);
        if (secondsLeft == 0) Tell(AdFormat::Rewarded, &AdListener::OnRewardReceived);
    }
}

bool LocalAds::IsOnScreen(AdFormat format) const {
    if (format == AdFormat::Banner) return bannerVisible && SlotOf(format).state == State::Loaded;
    return fullScreen == format;
}

void LocalAds::Click(AdFormat format) {
    if (IsOnScreen(format)) context.replies.Soon([this, format] { Tell(format, &AdListener::OnClicked); });
}

void LocalAds::Close() {
    // With no ad up the exchange is skipped, since setting closing then would block the next real
    // Close.
    if (!fullScreen || std::exchange(closing, true)) return;
    context.replies.Soon([this, format = *fullScreen] {
        fullScreen.reset();
        closing = false;
        secondsLeft = 0;
        Tell(format, &AdListener::OnHidden);
    });
}

void LocalAds::FinishLoad(AdFormat format) {
    if (context.faults.adLoad || !isInitialized) return FailLoad(format);
    SlotOf(format).state = State::Loaded;
    Tell(format, &AdListener::OnLoaded);
}

void LocalAds::FailLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    // Emptied before the listener is told, because it may call Load at once, and Load ignores a
    // slot that is still Loading.
    slot.state = State::Empty;
    if (slot.listener) slot.listener->OnLoadFailed({"NoFill", "No ad is available"});
}

void LocalAds::Display(AdFormat format, bool wasReady) {
    if (!wasReady || fullScreen || context.faults.adDisplay) {
        const Slot slot = SlotOf(format);
        if (slot.listener) slot.listener->OnDisplayFailed(slot.info, {"DisplayFailed", "The ad could not be shown"});
        return;
    }
    fullScreen = format;
    secondsShown = 0;
    secondsLeft = format == AdFormat::Rewarded ? videoSeconds : 0;
    Tell(format, &AdListener::OnDisplayed);
    Tell(format, &AdListener::OnRevenuePaid);
}

void LocalAds::Tell(AdFormat format, void (AdListener::*callback)(const AdInfo&)) {
    // A copy, because the listener may load the next ad into the slot.
    const Slot slot = SlotOf(format);
    if (slot.listener) (slot.listener->*callback)(slot.info);
}

}  // namespace sdk
