/*
 * Queues strokes in the order they were pressed. Events only mark a stroke, and `NextFrame` then
 * advances it one stage a frame: the landing, the latest position, the lift, after which it is
 * erased.
 */
#include "app/Fingers.h"

#include <algorithm>

void Fingers::Press(FingerSource source, Vec2 position) {
    // A press without a release ends the source's earlier stroke, so `Held` has at most one to
    // find.
    Release(source);
    strokes.push_back({.source = source, .reported = {.id = nextId++, .position = position}, .latest = position});
}

void Fingers::Move(FingerSource source, Vec2 position) {
    if (Stroke* stroke = Held(source)) stroke->latest = position;
}

void Fingers::Release(FingerSource source) {
    if (Stroke* stroke = Held(source)) stroke->released = true;
}

std::vector<Finger> Fingers::NextFrame() {
    std::vector<Finger> frame;
    for (auto stroke = strokes.begin(); stroke != strokes.end(); ++stroke) {
        // A double click is two taps, never two fingers; whatever came after it waits too, to keep the order.
        if (std::ranges::find(strokes.begin(), stroke, stroke->source, &Stroke::source) != stroke) break;
        if (stroke->seen) {
            // Compares with the previous frame's position, so it must precede the next assignment.
            // Pressed at A, moved to B and released within one frame, a stroke reports A, then B,
            // then B lifted.
            stroke->reported.lifted = stroke->released && stroke->reported.position == stroke->latest;
            stroke->reported.position = stroke->latest;
        }
        stroke->seen = true;
        frame.push_back(stroke->reported);
    }
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.reported.lifted; });
    return frame;
}

Fingers::Stroke* Fingers::Held(FingerSource source) {
    const auto found = std::ranges::find_if(
        strokes, [&](const Stroke& stroke) { return stroke.source == source && !stroke.released; });
    return found == strokes.end() ? nullptr : &*found;
}
