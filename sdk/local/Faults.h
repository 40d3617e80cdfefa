#pragma once

namespace sdk {

enum class FetchFault { None, Cancelled, Error, Throttled };

// Switches that make the stand-ins fail. They are read when an answer is due, so they can change at any time.
struct Faults {
    bool adsNeverInitialize = false;
    bool adLoad = false;  // full-screen ads that were loaded already expire too
    bool adDisplay = false;
    bool analytics = false;  // reports are lost
    bool backendDependencies = false;
    FetchFault fetch = FetchFault::None;
    bool attribution = false;  // reports are lost
    bool socialNeverInitializes = false;
    bool reviewRequest = false;
    bool reviewLaunch = false;
    bool haptics = false;
};

}  // namespace sdk
