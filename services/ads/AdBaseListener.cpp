/*
 * Ties one ad format and unit to the ads SDK, so that the listeners for each format only have to
 * deal with its events.
 */
#include "services/ads/AdBaseListener.h"

#include "services/AdService.h"
#include "services/OutsideServices.h"

AdBaseListener::AdBaseListener(sdk::AdFormat format, std::string_view tag, std::string unit)
    : unit(std::move(unit)), format(format), tag(tag) {
    Sdk().ads.SetListener(format, this);
}

AdBaseListener::~AdBaseListener() { Sdk().ads.SetListener(format, nullptr); }

bool AdBaseListener::IsReady() const { return Sdk().ads.IsReady(format, unit); }

void AdBaseListener::Load() {
    EventLog("Loading...");
    Sdk().ads.Load(format, unit);
}

void AdBaseListener::LoadAgainLater() {
    // The first failure gives 1 << 1, or 2 seconds; from the fourth on the shift stays at 4,
    // giving 16. The counter itself keeps rising until a listener sets it back to 0 after a
    // successful load.
    const int delay = 1 << std::min(4, ++loadRetryAttempt);
    AdService::Instance->WaitForTime(*this, static_cast<float>(delay), [this] { Load(); });
}

void AdBaseListener::Show() const { Sdk().ads.Show(format, unit); }

void AdBaseListener::EventLog(std::string_view info) const { AdService::EventLog(tag, info); }

// The amount is passed on unconverted and labelled as US dollars.
void AdBaseListener::TrackAdRevenue(const sdk::AdInfo& ad) {
    Sdk().attribution.TrackAdRevenue({.source = sdk::Attribution::mediationSource,
                                      .amount = ad.revenue,
                                      .currency = "USD",
                                      .network = ad.network,
                                      .unit = ad.unit,
                                      .placement = ad.placement});
}
