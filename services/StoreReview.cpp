/*
 * Runs the store's review flow as a routine that waits for the request and then for the launch.
 */
#include "services/StoreReview.h"

#include "engine/scene/Templates.h"
#include "services/OutsideServices.h"

REGISTER_COMPONENT(StoreReview);

Routine StoreReview::IE_Review() {
    const auto request = Sdk().review.RequestFlow();
    while (!request->done) co_await Wait();
    // A failed request ends quietly, without a launch.
    if (request->failed) co_return;
    const auto launch = Sdk().review.LaunchFlow(request->reviewInfo);
    while (!launch->done) co_await Wait();
}
