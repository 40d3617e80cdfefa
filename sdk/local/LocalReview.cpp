/*
 * Imitates the store's two-step review flow. Each call returns an unfinished operation at once and
 * shares it with a queued reply, so the caller polls done until a later step sets it.
 */
#include "sdk/local/LocalReview.h"

namespace sdk {
namespace {

constexpr const char* issuedInfo = "local-review";

}  // namespace

std::shared_ptr<const ReviewOperation> LocalReview::RequestFlow() {
    context.log.Write({Channel::Review, "request", {}});
    const auto operation = std::make_shared<ReviewOperation>();
    context.replies.Soon([this, operation] {
        operation->done = true;
        operation->failed = context.faults.reviewRequest;
        if (!operation->failed) operation->reviewInfo = issuedInfo;
    });
    return operation;
}

std::shared_ptr<const ReviewOperation> LocalReview::LaunchFlow(const std::string& reviewInfo) {
    // Launching succeeds only with the reviewInfo that a successful RequestFlow handed out;
    // anything else sets failed.
    const bool requested = reviewInfo == issuedInfo;
    context.log.Write({Channel::Review, "launch", {{"requested", requested}}});
    const auto operation = std::make_shared<ReviewOperation>();
    context.replies.Soon([this, operation, requested] {
        operation->done = true;
        operation->failed = context.faults.reviewLaunch || !requested;
    });
    return operation;
}

}  // namespace sdk
