/*
 * Keeps a list of fingers that Feed updates and Publish turns into touches. A finger that comes
 * down and lifts again before Publish is called still shows as Began in one call and as Ended in a
 * later one, since it leaves the list only once its Ended has been published.
 */
#include "engine/input/TouchTracker.h"

void TouchTracker::Feed(const Finger& finger) {
    const auto known = std::ranges::find(tracked, finger.id, [](const Tracked& t) { return t.finger.id; });
    if (known == tracked.end()) {
        // Lifted fingers that wait for Publish do not count as down, so two entries can be
        // primary.
        tracked.push_back({.finger = finger, .isPrimary = !AnyDown()});
    } else {
        known->delta = finger.position - known->finger.position;
        known->finger = finger;
    }
}

bool TouchTracker::AnyDown() const {
    return std::ranges::any_of(tracked, [](const Tracked& t) { return !t.finger.lifted; });
}

void TouchTracker::Publish() {
    touches.clear();
    primary.reset();
    for (Tracked& t : tracked) {
        // A new press waits until the release before it has been seen.
        if (t.isPrimary && primary) break;
        Touch touch{.position = t.finger.position};
        if (t.published) {
            touch.delta = t.delta;
            touch.phase = touch.position != t.published->position ? TouchPhase::Moved : TouchPhase::Stationary;
            if (t.finger.lifted) touch.phase = TouchPhase::Ended;
        }
        t.published = touch;
        touches.push_back(touch);
        if (t.isPrimary) primary = touch.phase;
    }
    if (!touches.empty()) pointer = touches.front().position;
    std::erase_if(tracked, [](const Tracked& t) { return t.published && t.published->phase == TouchPhase::Ended; });
}
