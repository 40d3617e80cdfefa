// The tweens that a SceneObject can start.

#include "engine/Engine.h"

namespace {

// Builds the tweens of a SceneObject by describing how to read and write one property as a Vec4,
// whatever its own type. Describe makes that pair of functions, Start adds lanes, end value and
// duration and hands the result to the engine's Tweens. Paths and shakes also supply a curve that
// works out the value itself. The lanes form a bit mask with one bit for each component, from x in
// the lowest bit to alpha in the highest.
constexpr unsigned LaneX = 0b1, LaneY = 0b10, LanesXY = 0b11, LaneAlpha = 0b1000, AllLanes = 0b1111;

Vec4 Widen(float value) { return Vec4(value); }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec4 value) { return value; }

template <class T>
T Narrow(Vec4 value) {
    return T(value);
}
// A single number travels in x, which is why its tweens name LaneX, whatever the property.
template <>
float Narrow(Vec4 value) {
    return value.x;
}

template <class T>
using Getter = T (SceneObject::*)() const;
template <class T>
using Setter = void (SceneObject::*)(T) const;

template <class T>
TweenState Describe(SceneObject owner, TweenProperty property, Getter<T> get, Setter<T> set) {
    // Fails here, in the script's own step, if the object is gone or lacks the property.
    (owner.*get)();
    // The functions capture the object handle by value, since they are called long after this
    // returns.
    return {.owner = owner,
            .property = property,
            .get = [owner, get] { return Widen((owner.*get)()); },
            .set = [owner, set](Vec4 value) { (owner.*set)(Narrow<T>(value)); }};
}

TweenState InWorld(SceneObject o) {
    return Describe(o, TweenProperty::Position, &SceneObject::Position, &SceneObject::SetPosition);
}
// Uses the same property as InWorld although the coordinates differ, so a local move and a world
// move of one object count as rivals and the newer wins.
TweenState InParent(SceneObject o) {
    return Describe(o, TweenProperty::Position, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}
TweenState Scaling(SceneObject o) {
    return Describe<Vec2>(o, TweenProperty::Scale, &SceneObject::Scale, &SceneObject::SetScale);
}
TweenState Tinting(SceneObject o) {
    return Describe(o, TweenProperty::Color, &SceneObject::GetColor, &SceneObject::SetColor);
}

template <class T>
Tween Start(TweenState tween, unsigned lanes, T to, float seconds) {
    tween.lanes = lanes;
    tween.to = Widen(to);
    tween.duration = seconds;
    return Engine::Current().tweens.Start(std::move(tween));
}

Tween StartPath(TweenState tween, std::span<const Vec2> path, float seconds) {
    // Copies the points, because the span may refer to an array that is gone by the next frame.
    tween.curve = [points = std::vector(path.begin(), path.end())](Vec4 start, float t) {
        float length = 0;
        // std::exchange hands over the old point and steps `at` on to the new one, so this sums
        // the legs, beginning with the one from the start position.
        for (Vec2 at(start); const Vec2 point : points) length += Distance(std::exchange(at, point), point);
        Vec2 at(start);
        // Distance, not the number of points, sets the pace. From (0, 0) through (3, 0) to (3, 4)
        // the length is 7; at 0.5 there are 3.5 to go, the first leg uses 3, and the result is (3,
        // 0.5). From 1 on, infinity makes the walk end exactly on the last point, whatever the
        // rounding.
        float left = t < 1 ? length * t : INFINITY;
        for (const Vec2 point : points) {
            const float leg = Distance(at, point);
            if (left < leg) return Widen(MoveTowards(at, point, left));
            left -= leg;
            at = point;
        }
        // Reached at the end of the path, or with no points at all, when it is the start position.
        return Widen(at);
    };
    // The end value is only a filler: the curve gives the position.
    return Start(std::move(tween), LanesXY, Vec2{}, seconds);
}

}  // namespace

Tween SceneObject::TweenPosition(Vec2 to, float seconds) const { return Start(InWorld(*this), LanesXY, to, seconds); }
Tween SceneObject::TweenX(float to, float seconds) const { return Start(InWorld(*this), LaneX, to, seconds); }
Tween SceneObject::TweenY(float to, float seconds) const { return Start(InWorld(*this), LaneY, to, seconds); }
Tween SceneObject::TweenLocalPosition(Vec2 to, float seconds) const {
    return Start(InParent(*this), LanesXY, to, seconds);
}
Tween SceneObject::TweenLocalX(float to, float seconds) const { return Start(InParent(*this), LaneX, to, seconds); }
Tween SceneObject::TweenLocalY(float to, float seconds) const { return Start(InParent(*this), LaneY, to, seconds); }

// Counts as Position too, so it competes with the world and local moves.
Tween SceneObject::TweenAnchoredPosition(Vec2 to, float seconds) const {
    return Start(
        Describe(*this, TweenProperty::Position, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition),
        LanesXY, to, seconds);
}

// The first leg leads from where the object stands, so the points need not include its own
// position.
Tween SceneObject::TweenPath(std::span<const Vec2> points, float seconds) const {
    return StartPath(InWorld(*this), points, seconds);
}

Tween SceneObject::TweenLocalPath(std::span<const Vec2> points, float seconds) const {
    return StartPath(InParent(*this), points, seconds);
}

// Moves the object through random offsets that shrink with time and returns it to where it began.
// The first and last offsets are never filled in and stay zero. Half a second at `vibrato` 10
// gives 5 jolts, whose four offsets have 1, 0.8, 0.6 and 0.4 of the strength.
Tween SceneObject::TweenShake(Vec2 strength, float seconds, int vibrato) const {
    // With fewer than two jolts there would be no offset between the two zero ends, and nothing
    // would move.
    const int jolts = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<Vec2> offsets(jolts + 1);
    float heading = Random::Range(0.f, 360.f);
    for (int i = 1; i < jolts; ++i) {
        // Turns by 90 to 270 degrees, so each jolt swings to the other side and doesn't drift on
        // in one direction.
        heading += 180 + Random::Range(-90.f, 90.f);
        offsets[i] = Direction(heading) * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(jolts));
    }
    TweenState tween = InParent(*this);
    // Replaces the default ease, which would crowd the jolts at the beginning.
    tween.ease = Ease::Linear;
    tween.curve = [offsets, jolts](Vec4 start, float t) {
        const float at = t * static_cast<float>(jolts);
        // At `t` 1 the index would be `jolts` and the read of `jolt + 1` would pass the end; the
        // clamp keeps the last pair, blended fully to its zero end.
        const int jolt = std::clamp(static_cast<int>(at), 0, jolts - 1);
        return start + Widen(Lerp(offsets[jolt], offsets[jolt + 1], at - static_cast<float>(jolt)));
    };
    return Start(std::move(tween), LanesXY, Vec2{}, seconds);
}

Tween SceneObject::TweenScale(Vec2 to, float seconds) const { return Start(Scaling(*this), LanesXY, to, seconds); }
Tween SceneObject::TweenScaleX(float to, float seconds) const { return Start(Scaling(*this), LaneX, to, seconds); }
Tween SceneObject::TweenScaleY(float to, float seconds) const { return Start(Scaling(*this), LaneY, to, seconds); }

Tween SceneObject::TweenAngle(float to, float seconds) const {
    return Start(Describe(*this, TweenProperty::Angle, &SceneObject::Angle, &SceneObject::SetAngle), LaneX, to,
                 seconds);
}

Tween SceneObject::TweenYAngle(float to, float seconds) const {
    return Start(Describe(*this, TweenProperty::YAngle, &SceneObject::YAngle, &SceneObject::SetYAngle), LaneX, to,
                 seconds);
}

Tween SceneObject::TweenColor(Color to, float seconds) const { return Start(Tinting(*this), AllLanes, to, seconds); }
// Shares the Color property with TweenColor but names only the alpha lane. Of the two, the one
// started later wins.
Tween SceneObject::TweenAlpha(float to, float seconds) const { return Start(Tinting(*this), LaneAlpha, to, seconds); }

Tween SceneObject::TweenOpacity(float to, float seconds) const {
    return Start(Describe(*this, TweenProperty::Opacity, &SceneObject::Opacity, &SceneObject::SetOpacity), LaneX, to,
                 seconds);
}

// Types the text out by running a share from 0 to 1 and showing that part of it. The function
// keeps its own copy of the whole text, as the object holds only the part typed so far.
Tween SceneObject::TweenText(std::string text, float seconds) const {
    const auto type = [owner = *this, text = std::move(text)](Vec4 share) {
        // Counts bytes, not characters. With two characters of three bytes each, a share of 0.7
        // gives 4, which lies inside the second one, so the loop below goes back to 3.
        auto length = static_cast<std::size_t>(std::clamp(share.x, 0.f, 1.f) * static_cast<float>(text.size()));
        // Never half a character.
        while (length > 0 && (text[length] & 0xc0) == 0x80) --length;
        owner.SetText(text.substr(0, length));
    };
    // Starts from zero and not from the text on show, so the object's former text is replaced from
    // the first write.
    return Start({.owner = *this, .property = TweenProperty::Text, .get = [] { return Vec4{}; }, .set = type}, LaneX,
                 1.f, seconds);
}

// Reads nothing from the object: the start is the `from` given here, and each value goes to `set`.
Tween SceneObject::TweenValue(float from, float to, float seconds, std::function<void(float)> set) const {
    return Start({.owner = *this,
                  .get = [from] { return Widen(from); },
                  .set = [set = std::move(set)](Vec4 value) { set(value.x); }},
                 LaneX, to, seconds);
}

// Selects with the same flag as PauseTweens and ResumeTweens, so the three act on the same choice
// of tweens; StopAllTweens passes the opposite one.
void SceneObject::StopTweens() const { std::ranges::for_each(Engine::Current().tweens.Of(*this, true), &Tween::Kill); }
void SceneObject::PauseTweens() const {
    std::ranges::for_each(Engine::Current().tweens.Of(*this, true), &Tween::Pause);
}
void SceneObject::ResumeTweens() const {
    std::ranges::for_each(Engine::Current().tweens.Of(*this, true), &Tween::Resume);
}
void SceneObject::StopAllTweens() const {
    std::ranges::for_each(Engine::Current().tweens.Of(*this, false), &Tween::Kill);
}
