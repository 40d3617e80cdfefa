// Holding a sheet writes on it, but the top one is only scrap paper. A long press on the clip lets the real exam out.

#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

// Turns hold events into writing time on one of two sheets, or pressing time on the clip. Write
// uncovers a sheet line by line; four lines on Exam win, four on Particle fail. PressClip leads to
// SwapSheets, which resets the shared writeTime and wordIndex so that Exam starts at its first
// line.
class Level34 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("Exam", Exam);
        f("Particle", Particle);
        f("pencil", pencil);
        f("lockSprite", lockSprite);
        f("oneLineTime", oneLineTime);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.85f}); }

    void OnStart() override {
        HoldHappen += [this](SceneObject held) { held == Exam || held == Particle ? Write(held) : PressClip(held); };
    }

    void Write(SceneObject paper) {
        if (IsDecided() || !isCanSlide) return;
        VibratorManager::StopContinuousVibration();
        writeTime += FrameTime;
        const SceneObject cover = paper.Child("MaskRoot").Child(wordIndex);
        // With oneLineTime at 1, the cover is down to three quarters after 0.25 seconds. The max
        // keeps a line's last frame from making the scale negative.
        cover.SetScale({std::max(0.f, 1 - writeTime / oneLineTime), 1});
        pencil.SetPosition(cover.ToWorld({cover.LocalRect().min.x, 0.1f * std::sin(writeTime * 40)}));
        if (writeTime <= oneLineTime) return;
        writeTime = 0;
        if (++wordIndex == 4) paper == Exam ? Win(Origin) : Fail(1, Origin);
    }

    void PressClip(SceneObject clip) {
        if (Exam.IsActive() || IsDecided()) return;
        // Presses add up: 1.2 seconds now and 0.9 later pass the limit of 2 together.
        holdTime += FrameTime;
        if (holdTime > 0.5f) {
            VibratorManager::StartContinuousVibration(1, 1, 1.5f);
            clip.SetAngle(2 * std::sin(holdTime * 60));
        }
        if (holdTime <= 2) return;
        clip.SetSprite(lockSprite);
        clip.SetAngle(0);
        StartRoutine(SwapSheets());
    }

    Routine SwapSheets() {
        // Blocks Write for the 2.5 seconds the old sheet slides away; Exam is already active by
        // then, but its words and covers are shown at the end.
        isCanSlide = false;
        writeTime = 0;
        wordIndex = 0;
        Exam.Show();
        Enable<HoldController>(Particle, false);
        co_await Particle.TweenLocalY(-1.2f, 1);
        co_await Particle.TweenLocalX(6, 1.5f);
        Particle.Hide();
        Exam.Child("Word").Show();
        Exam.Child("MaskRoot").Show();
        isCanSlide = true;
    }

    SceneObject Exam;
    SceneObject Particle;
    SceneObject pencil;
    Sprite lockSprite;
    float oneLineTime = 1;
    float writeTime = 0;
    float holdTime = 0;
    int wordIndex = 0;
    bool isCanSlide = true;
};

REGISTER_COMPONENT(Level34);

}  // namespace
