#pragma once

#include <filesystem>

#include "sdk/Services.h"
#include "sdk/local/Context.h"
#include "sdk/local/LocalAds.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalAttribution.h"
#include "sdk/local/LocalBackend.h"
#include "sdk/local/LocalHaptics.h"
#include "sdk/local/LocalReview.h"
#include "sdk/local/LocalSocial.h"

namespace sdk {

// A stand-in for every outside service. Nothing touches the network, and answers come only from Step.
class LocalServices {
    Context context;  // first, so that it outlives the stand-ins

public:
    // The event log is kept in `dataFolder`.
    explicit LocalServices(const std::filesystem::path& dataFolder, const Host& host = {});
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // Once at the start of every frame, also while game time stands still under an ad.
    void Step(float seconds);

    Services Interfaces() { return {ads, analytics, backend, attribution, social, review, haptics}; }
    Faults& Failures() { return context.faults; }

    LocalAds ads{context};
    LocalAnalytics analytics{context};
    LocalBackend backend{context};
    LocalAttribution attribution{context};
    LocalSocial social{context};
    LocalReview review{context};
    LocalHaptics haptics{context};
};

}  // namespace sdk
