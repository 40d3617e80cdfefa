/*
 * Reads clips from the scene data and plays one at a time by writing key-framed values into
 * objects. Bind fills `clips`, Play selects one and shows it, and OnUpdate moves the time on,
 * shows the result and raises the events passed. `current` points into `clips`, so that vector
 * must not grow or shrink once a clip has been played.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include "engine/base/Parse.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(Animator);

void Animator::Track::Bind(Fields& f) {
    f.Optional("object", object);
    f("property", property, {"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha", "opacity", "active", "sprite"});
    f("smooth", smooth);
    std::string text;
    f("keys", text);
    for (const std::string_view word : Split(text, " ")) {
        const auto parts = Split(word, ":");
        if (parts.size() != 2) f.Fail(fmt::format("\"{}\" is not \"time:value\"", word));
        Key& key = keys.emplace_back();
        f.Read(parts[0], key.time);
        property == Property::Sprite ? f.Read(parts[1], key.sprite) : f.Read(parts[1], key.value);
    }
    // Equal times pass the check: Show then takes the last key of that time, which makes the value
    // jump there.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        f.Fail("needs keys, in the order of their times");
}

void Animator::Track::Show(float time) const {
    // Finds the first key later than `time`; the one before it is in force. With keys "0:1 2:5" at
    // time 1 the share is 0.5 and the value 3. Before the first key its value holds, and after the
    // last key that one's does.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& key = next == keys.begin() ? *next : *(next - 1);
    float value = key.value;
    if (next != keys.begin() && next != keys.end()) {
        // Never divides by zero: `next` is later than `time`, and `key` is not.
        const float t = (time - key.time) / (next->time - key.time);
        value = Lerp(key.value, next->value, smooth ? Eased(Ease::InOutSine, t) : t);
    }
    switch (property) {
        case Property::X:
            return object.SetLocalX(value);
        case Property::Y:
            return object.SetLocalY(value);
        case Property::Angle:
            return object.SetAngle(value);
        case Property::Scale:
            return object.SetScale(value);
        case Property::ScaleX:
            return object.SetScale({value, object.Scale().y});
        case Property::ScaleY:
            return object.SetScale({object.Scale().x, value});
        case Property::Alpha:
            return object.SetAlpha(value);
        case Property::Opacity:
            return object.SetOpacity(value);
        case Property::Active:
            // Switches at the key itself, as the sprite does; the blended `value` would turn
            // nonzero too early between 0 and 1.
            return object.SetActive(key.value != 0);
        case Property::Sprite:
            return object.SetSprite(key.sprite);
    }
}

void Animator::Bind(Fields& f) {
    f("autoplay", autoplay);
    f("speed", speed);
    f.Each("Clip", [this](Fields& c) {
        Clip& clip = clips.emplace_back();
        c("name", clip.name);
        c("trigger", clip.trigger);
        c("next", clip.next);
        c("length", clip.length);
        c("loop", clip.loop);
        if (clip.length <= 0) c.Fail("needs a length");
        // A track moves the animator's own object unless it names another.
        c.Each("Track", [&](Fields& t) { clip.tracks.emplace_back(Track{.object = Object()}).Bind(t); });
        c.Each("Event", [&](Fields& e) {
            Cue& cue = clip.cues.emplace_back();
            e("time", cue.time);
            e("name", cue.name);
        });
    });
    // Runs after all clips are read, since `next` may name a clip that comes later in the data.
    const auto check = [&](const std::string& name) {
        if (!name.empty() && std::ranges::count(clips, name, &Clip::name) == 0) f.Fail("has no clip \"" + name + "\"");
    };
    check(autoplay);
    for (const Clip& clip : clips) check(clip.next);
}

void Animator::OnCreate() {
    if (!autoplay.empty()) Play(autoplay);
}

void Animator::Play(std::string_view clip, float progress) {
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    if (found == clips.end()) throw ScriptError(fmt::format("\"{}\" has no clip \"{}\"", Object().Name(), clip));
    current = &*found;
    time = std::clamp(progress, 0.f, 1.f) * current->length;
    playing = true;
    ShowCurrent();
}

// Starts the first clip with this trigger from its beginning, even if that clip is already
// playing.
void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(clips, trigger, &Clip::trigger);
    if (found == clips.end()) throw ScriptError(fmt::format("\"{}\" has no trigger \"{}\"", Object().Name(), trigger));
    Play(found->name);
}

void Animator::OnUpdate(float dt) {
    if (!playing || speed <= 0) return;
    // Play below may change `current`, but the events raised at the end still belong to this clip.
    const Clip& clip = *current;
    const float from = time;
    const float to = time + dt * speed;
    const bool ended = to >= clip.length;
    // A loop carries the excess over: with length 1, a step to 1.05 continues at 0.05. A clip that
    // doesn't loop stops exactly at its length.
    time = clip.loop ? std::fmod(to, clip.length) : std::min(to, clip.length);
    playing = clip.loop || !ended;
    ShowCurrent();
    // The following clip starts at 0 and is already showing when the ended clip's last events are
    // raised.
    if (!playing && !clip.next.empty()) Play(clip.next);

    for (const Cue& cue : clip.cues) {
        // The span includes `from` but not `to`, so an event on the border of two frames is raised
        // once. At the end `ended` lets in the event that lies exactly on the clip's length.
        const bool passed = cue.time >= from && (cue.time < to || ended);
        // The second test covers the part after the wrap: in a loop of length 1 going from 0.95 to
        // 1.05, an event at 0.97 passes the first test and one at 0.03 this one.
        if (passed || (clip.loop && cue.time < to - clip.length)) FrameEvent(cue.name);
    }
}

void Animator::ShowCurrent() const {
    for (const Track& track : current->tracks) {
        if (track.object) track.Show(time);
    }
}
