#pragma once

#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "sdk/Attribution.h"
#include "sdk/Backend.h"
#include "sdk/Haptics.h"
#include "sdk/Review.h"
#include "sdk/Social.h"

namespace sdk {

// Every outside service, as a game sees it. A phone build fills this with adapters over the real SDKs.
struct Services {
    Ads& ads;
    Analytics& analytics;
    Backend& backend;
    Attribution& attribution;
    Social& social;
    Review& review;
    Haptics& haptics;
};

}  // namespace sdk
