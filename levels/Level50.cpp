// None of the clocks in the room is right. The time to type is the phone's own.

#include "engine/canvas/InputField.h"
#include "interaction/LevelKit.h"

namespace {

// Mirrors the typed text into a row of boxes on every frame, and on a tap checks that same text
// against the phone's clock.
class Level50 final : public BaseLevel {
    static constexpr Vec2 Mark{1.8f, -0.4f};

    void Bind(Fields& f) override {
        f("times", times);
        f("cursor", cursor);
        f("inputField", inputField);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 0.8f, .narrow = 0.85f, .wide = 0.8f, .keepWidth = true}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { IsRight(inputField->text) ? Win(Mark) : ShowWrong(Mark); };
    }

    // Both parts are padded to two digits, so at 09:05 only "0905" passes and "905" does not.
    static bool IsRight(const std::string& typed) {
        const Phone::TimeOfDay now = Phone::Clock();
        const auto reads = [&](int hour) { return typed == fmt::format("{:02}{:02}", hour, now.minute); };
        return reads(now.hour) || reads(now.Hour12());
    }

    void OnUpdate(float) override {
        std::vector<std::string> shown;
        for (const char byte : inputField->text) {
            // In UTF-8 such a byte continues a character, so a multi-byte character fills one box
            // with a single question mark.
            const bool continuesCharacter = (byte & 0xc0) == 0x80;
            if (!continuesCharacter) shown.emplace_back(1, byte >= '0' && byte <= '9' ? byte : '?');
        }
        cursor.SetActive(inputField->HasFocus());
        // A full row keeps the cursor on its last box. The row must hold at least one box.
        cursor.SetX(times[std::min(shown.size(), times.size() - 1)].Position().x);
        // Pads with empty strings, which wipe the boxes of deleted characters.
        shown.resize(times.size());
        for (std::size_t box = 0; box < times.size(); ++box) times[box].SetText(shown[box]);
    }

    std::vector<SceneObject> times;
    SceneObject cursor;
    Ref<InputField> inputField;
};

REGISTER_COMPONENT(Level50);

}  // namespace
