/*
 * Simulates the phone's fingers, clock and sounds for a script. Press, Move and Lift only change
 * the list of contacts. ReadInput turns that list into what the game sees, drops finished contacts
 * and advances the frame count, from which Now derives the time.
 */
#include "tools/play/ScriptedDevice.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/audio/Speaker.h"

namespace {

class RecordedSound final : public Sound {
public:
    explicit RecordedSound(ScriptedDevice::SoundRecord& record) : record(record) {}
    void Play(bool) override { record = {record.plays + 1, true}; }
    void Pause() override { Stop(); }
    void Stop() override { record.playing = false; }
    void SetVolume(float) override {}
    bool IsPlaying() const override { return record.playing; }

private:
    ScriptedDevice::SoundRecord& record;
};

}  // namespace

void ScriptedDevice::Press(int finger, Vec2 pixels) {
    contacts.push_back({.hand = finger, .seen = {nextId++, pixels}, .actual = pixels});
}

void ScriptedDevice::Move(int finger, Vec2 pixels) {
    for (Contact& contact : contacts) {
        // A hand pressed again before its last lift is reported has two contacts for a while; the
        // lifting one must not move.
        if (contact.hand == finger && !contact.lifting) contact.actual = pixels;
    }
}

void ScriptedDevice::Lift(int finger) {
    for (Contact& contact : contacts) contact.lifting |= contact.hand == finger;
}

void ScriptedDevice::LetGo() {
    Lift(0);
    Lift(1);
    tilt = 0;
    upsideDown = false;
}

std::optional<Vec2> ScriptedDevice::FingerAt(int finger) const {
    for (const Contact& contact : contacts) {
        if (contact.hand == finger && !contact.lifting) return contact.actual;
    }
    return std::nullopt;
}

LocalTime ScriptedDevice::Now() const { return start + std::chrono::milliseconds(frames * 1000 / FramesPerSecond); }

DeviceInput ScriptedDevice::ReadInput() {
    // The quotients differ only on frames where the display refreshes: at half of FramesPerSecond,
    // on frames 1, 3, 5 and so on.
    const bool displayed = (frames + 1) * displayRate / FramesPerSecond != frames * displayRate / FramesPerSecond;
    ++frames;
    // Gravity keeps length 1: a tilt of 0.6 leaves 0.8 for the other axis, so tilt must stay
    // within -1 to 1.
    DeviceInput input{.typed = std::exchange(typed, {}),
                      .acceleration = {tilt, (upsideDown ? 1 : -1) * std::sqrt(1 - tilt * tilt), 0},
                      .orientation = upsideDown ? DeviceOrientation::PortraitUpsideDown : DeviceOrientation::Portrait};
    for (Contact& contact : contacts) {
        if (displayed || contact.lifting) contact.seen.position = contact.actual;
        // A touch is reported down once before it is reported lifted, so a Press and Lift between
        // two frames still reach the game.
        contact.seen.lifted = contact.lifting && contact.reported;
        contact.reported = true;
        input.fingers.push_back(contact.seen);
    }
    std::erase_if(contacts, [](const Contact& contact) { return contact.seen.lifted; });
    return input;
}

std::unique_ptr<Sound> ScriptedDevice::LoadSound(const std::filesystem::path& file) {
    // Read as the phone would, so that a damaged sound fails the script.
    Speaker::Check(file);
    // A map entry keeps its address, so the sound can hold a reference; loading the same stem
    // again resets the shared record.
    return std::make_unique<RecordedSound>(sounds[file.stem()] = {});
}
