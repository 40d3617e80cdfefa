// No snack stops her singing. The cross on the quiet sign is a sticker, and comes off.

#include "interaction/LevelKit.h"

namespace {

// Keeps a girl singing by sending out notes in turn, until the cross is laid on her mouth.
// Repeating timers launch the notes through RangeNote, and OnUpdate fades them and watches the
// cross. A contact with anything else is answered as wrong.
class Level46 final : public BaseLevel {
    static constexpr Vec2 Mouth{0.462f, -0.034f};
    // A note flies further than a phone is wide: it fades out as it nears the side or the question's paper.
    static constexpr float NoteReach = 0.3f;
    static constexpr float PaperBottom = 2.85f;
    static constexpr float FadeLength = 0.5f;

    void Bind(Fields& f) override {
        f("error", error);
        f("girl", girl);
        f("notes", notes);
        f("girlSprites", girlSprites);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .wide = 1.2f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject thing) {
            LogContact(own, thing);
            if (thing == error) {
                // Contact alone doesn't win; OnUpdate also wants the cross within 0.5 of Mouth.
                // The flag stays set from then on.
                isComeInRange = true;
            } else if (!HasWon()) {
                ShowWrong(thing.Position());
            }
        };
        // Taken before any note has flown, and shared by them all, so the list must not be empty.
        startPos = notes.front().LocalPosition();
        // Note 0 starts at 1 second, note 1 at 2, and each repeats every 5. A flight takes 4, so a
        // note has finished before it is sent out again.
        for (int i = 0; i < std::ssize(notes); ++i)
            InvokeRepeating(static_cast<float>(i + 1), 5, [this, i] { RangeNote(i); });
    }

    void RangeNote(int i) const {
        // Notes 0 and 1 use picture 0, notes 2 and 3 picture 1.
        girl.SetSprite(girlSprites.at(i / 2));
        notes[i].Show();
        notes[i].SetLocalPosition(startPos);
        notes[i].TweenLocalPosition(startPos + 3.f, 4);
    }

    void OnUpdate(float) override {
        FadeNotes();
        if (HasWon() || !isComeInRange || Distance(error.LocalPosition(), Mouth) >= 0.5f) return;
        // Stops the launches, or the next one would put a singing picture back on her.
        CancelInvoke();
        Enable<DragController>(error, false);
        error.SetLocalPosition(Mouth);
        girl.SetSprite(girlSprites.at(2));
        Win(error.Position());
    }

    void FadeNotes() const {
        const float side = Camera::View().max.x - NoteReach;
        for (const SceneObject note : notes) {
            const Vec2 at = note.Position();
            // The nearer edge counts: a note at height 2.3, well away from the side, has 0.25 of
            // room, which gives half alpha.
            const float room = std::min(side - at.x, PaperBottom - NoteReach - at.y);
            note.SetAlpha(std::clamp(room / FadeLength, 0.f, 1.f));
        }
    }

    SceneObject error;
    SceneObject girl;
    std::vector<SceneObject> notes;
    std::vector<Sprite> girlSprites;
    Vec2 startPos{};
    bool isComeInRange = false;
};

REGISTER_COMPONENT(Level46);

}  // namespace
