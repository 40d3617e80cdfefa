/*
 * Answers Initialize on the next step, or not at all with the fault on, and sets isInitialized
 * before running the callback.
 */
#include "sdk/local/LocalSocial.h"

#include <utility>

namespace sdk {

void LocalSocial::Initialize(std::function<void()> initialized) {
    context.replies.Soon([this, initialized = std::move(initialized)] {
        if (context.faults.socialNeverInitializes) return;
        isInitialized = true;
        initialized();
    });
}

void LocalSocial::ActivateApp() { context.log.Write({Channel::Social, "activate", {}}); }

}  // namespace sdk
