/*
 * Counts down queued replies and runs those that are due; one queued by a running reply waits for
 * the next step.
 */
#include "sdk/local/Replies.h"

#include <utility>

namespace sdk {

void Replies::After(float seconds, std::function<void()> reply) { waiting.push_back({seconds, std::move(reply)}); }

void Replies::Soon(std::function<void()> reply) { After(0, std::move(reply)); }

void Replies::Step(float seconds) {
    // Set aside first: a reply may ask for another.
    std::vector<std::function<void()>> due;
    for (Reply& reply : waiting) {
        reply.secondsLeft -= seconds;
        if (reply.secondsLeft <= 0) due.push_back(std::move(reply.run));
    }
    // Must use the same test as the loop above, because it removes exactly the entries whose
    // function was moved out.
    std::erase_if(waiting, [](const Reply& reply) { return reply.secondsLeft <= 0; });
    for (const auto& run : due) run();
}

}  // namespace sdk
