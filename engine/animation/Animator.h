#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Plays one of its key-framed clips at a time. Disabling it freezes the clip.
class Animator final : public Component {
public:
    /// Raised with an event's name when playback passes it. Jumping with Play raises none.
    Event<std::string_view> FrameEvent;
    float speed = 1;

    /// Shows the clip at once, `progress` (0 to 1) of the way through, and plays on from there.
    void Play(std::string_view clip, float progress = 0);
    /// Plays the clip that has this trigger.
    void SetTrigger(std::string_view trigger);
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    /// 0 to 1 through the current clip.
    float NormalizedTime() const { return current ? time / current->length : 0; }

    void Bind(Fields& f) override;
    void OnCreate() override;
    void OnUpdate(float dt) override;
    int UpdatePriority() const override { return 1; }

private:
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Opacity, Active, Sprite };
    struct Key {
        float time = 0;
        float value = 0;
        Sprite sprite;
    };
    struct Track {
        SceneObject object;
        Property property = Property::X;
        bool smooth = true;
        std::vector<Key> keys;

        void Bind(Fields& f);
        void Show(float time) const;
    };
    struct Cue {
        float time = 0;
        std::string name;
    };
    struct Clip {
        std::string name;
        std::string trigger;
        std::string next;
        float length = 1;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
    };
    void ShowCurrent() const;

    std::vector<Clip> clips;
    std::string autoplay;
    const Clip* current = nullptr;
    float time = 0;
    bool playing = false;
};
