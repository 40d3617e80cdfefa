#pragma once

#include "sdk/local/EventLog.h"
#include "sdk/local/Faults.h"
#include "sdk/local/Host.h"
#include "sdk/local/Replies.h"

namespace sdk {

// What the stand-ins share.
struct Context {
    Host host;
    EventLog log;
    Faults faults = {};
    Replies replies = {};
};

}  // namespace sdk
