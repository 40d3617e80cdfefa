/*
 * Keeps track of the one running instance, through which Sdk() and ServiceSetting() reach the
 * services and settings. The constructor publishes it and the destructor withdraws it, so both
 * helpers throw outside that span.
 */
#include "services/OutsideServices.h"

#include "engine/Engine.h"

namespace {

OutsideServices* current = nullptr;

/// Every setting that the wrappers read. Checked at the start, so that a missing one cannot fail in the middle of play.
constexpr const char* NeededSettings[] = {
    "AdSdkKey",         "BannerAdUnit",      "InterstitialAdUnit", "RewardedAdUnit",    "AttributionAppToken",
    "StartLevel5Token", "StartLevel10Token", "WatchVideo5Token",   "WatchVideo10Token", "TimeServer"};

}  // namespace

// The callbacks hold `device` by reference, so it has to outlive this object.
OutsideServices::OutsideServices(Device& device, const EngineOptions& options,
                                 std::function<void(const sdk::Event&)> witness)
    : settings(options.resources / "Xml/Services.xml"),
      local(options.dataFolder,
            {.now = [&device] { return device.Now(); },
             .rumble = [&device](float strength, float seconds) { device.Vibrate(strength, seconds); },
             .witness = std::move(witness)}) {
    if (current) throw ScriptError("the outside services are already running");
    settings.Require(NeededSettings);
    // Published last: if a setting is missing, Require throws first and `current` stays null.
    current = this;
}

OutsideServices::~OutsideServices() { current = nullptr; }

OutsideServices& OutsideServices::Current() {
    if (!current) throw ScriptError("the outside services are not running");
    return *current;
}
