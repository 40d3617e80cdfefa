/*
 * Moves values towards their targets frame by frame. Start stores a shared state, and the handle
 * it returns changes that same state. Run first makes older tweens yield where a script has set
 * the value anew, then steps the tweens in the order they were started. Once past its delay, a
 * tween reads its start value and takes lanes from its rivals in Begin, then writes through
 * Advance. Finished and killed tweens leave the list at the end of Run.
 */
#include "engine/animation/Tweens.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/base/Guarded.h"

using Phase = TweenState::Phase;

namespace {

// A waiting tween is no rival yet: it has read no start value, and takes lanes itself when it
// begins.
bool AreRivals(const TweenState& older, const TweenState& newer) {
    return &older != &newer && older.phase == Phase::Running && older.owner == newer.owner &&
           older.property == newer.property && older.property != TweenProperty::Value;
}

// Lanes 0b1111 against a newer 0b0011 leave the older 0b1100. With none left, a finite tween runs
// on without writing, so that its completion still comes on time; an endless one would never
// complete, so it ends here.
void GiveWay(TweenState& older, const TweenState& newer) {
    older.lanes &= ~newer.lanes;
    if (older.lanes == 0 && older.loops == Forever) older.phase = Phase::Killed;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (state) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    if (state) state->relative = true;
    return *this;
}

// Ignored once the tween is over, when Run would no longer call the action.
Tween Tween::OnComplete(std::function<void()> action) const {
    if (IsActive()) state->onComplete = std::move(action);
    return *this;
}

void Tween::Pause() const {
    if (state) state->paused = true;
}

void Tween::Resume() const {
    if (state) state->paused = false;
}

// Only marks the tween; Run drops it later without calling onComplete. A complete tween stays
// complete.
void Tween::Kill() const {
    if (IsActive()) state->phase = Phase::Killed;
}

bool Tween::IsActive() const { return state && !state->IsOver(); }
bool Tween::IsComplete() const { return state && state->phase == Phase::Complete; }

// A completion that holds its own tween would otherwise keep it for ever.
Tweens::~Tweens() {
    for (const auto& tween : tweens) tween->onComplete = {};
}

Tween Tweens::Start(TweenState tween) {
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

std::vector<Tween> Tweens::Of(SceneObject owner, bool transformOnly) const {
    std::vector<Tween> found;
    for (const auto& tween : tweens) {
        const bool wanted = !transformOnly || tween->property <= TweenProperty::YAngle;
        if (wanted && tween->owner == owner) found.emplace_back(tween);
    }
    return found;
}

void Tweens::Run() {
    ProtectStartValues();
    // The count is taken first, so tweens started by a callback wait for the next Run.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.IsOver() && tween.owner.IsDestroyed()) tween.phase = Phase::Killed;
        if (tween.IsOver() || tween.paused) continue;
        const float time = static_cast<float>(++tween.frames) * FrameTime - tween.delay;
        if (time < 0) continue;
        try {
            if (tween.phase == Phase::Waiting) Begin(i);
            Advance(tween, time);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            tween.phase = Phase::Killed;
        }
        // Emptied before the call, so the action runs once and is released afterwards even if it
        // holds this tween.
        if (tween.phase == Phase::Complete && tween.onComplete) Guarded(std::exchange(tween.onComplete, {}));
    }
    std::erase_if(tweens, [](const auto& tween) {
        if (tween->IsOver()) tween->onComplete = {};
        return tween->IsOver();
    });
}

void Tweens::Begin(std::size_t index) {
    TweenState& tween = *tweens[index];
    tween.phase = Phase::Running;
    tween.from = tween.get();
    if (tween.relative) {
        tween.to += tween.from;
    } else if (tween.property == TweenProperty::Angle) {
        // Shifts the start by whole turns to go the short way: from 350 to 10, the remainder of
        // -340 is 20, so it starts at -10.
        tween.from.x = tween.to.x - std::remainder(tween.to.x - tween.from.x, 360.f);
    }

    for (const auto& older : tweens) {
        if (AreRivals(*older, tween)) GiveWay(*older, tween);
    }
}

void Tweens::ProtectStartValues() {
    for (const auto& newer : tweens) {
        if (newer->phase != Phase::Waiting || newer->paused || newer->delay > 0 || newer->owner.IsDestroyed()) continue;
        for (const auto& older : tweens) {
            // A value that differs from the older tween's last write was set by someone else
            // since.
            if (AreRivals(*older, *newer) && older->get() != older->written) GiveWay(*older, *newer);
        }
    }
}

void Tweens::Advance(TweenState& tween, float time) {
    const float rounds = time / std::max(tween.duration, 1e-4f);
    const bool complete = tween.loops != Forever && time + 1e-4f >= tween.duration * static_cast<float>(tween.loops);
    // With duration 2 and 3 loops, time 3.5 gives 1.75 rounds: round 1, t 0.75, which Yoyo turns
    // into 0.25. Completion counts as the end of the last round, so two Yoyo loops finish at t 0.
    const int round = complete ? tween.loops - 1 : static_cast<int>(rounds);
    float t = complete ? 1 : rounds - static_cast<float>(round);
    if (tween.loopType == LoopType::Yoyo && round % 2 == 1) t = 1 - t;
    t = Eased(tween.ease, t);
    if (complete) tween.phase = Phase::Complete;
    if (tween.lanes == 0) return;

    const Vec4 wanted = tween.curve ? tween.curve(tween.from, t) : glm::mix(tween.from, tween.to, t);
    Vec4 value = tween.get();
    for (int lane = 0; lane < 4; ++lane) {
        if (tween.lanes >> lane & 1) value[lane] = wanted[lane];
    }
    tween.set(value);
    // Read back rather than copied from `value`, since the setter may store something slightly
    // different.
    tween.written = tween.get();
}
