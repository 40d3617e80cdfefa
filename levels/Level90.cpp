// The prince's note has to be folded into a plane, and only the fan's strongest wind carries it to the girl.

#include "interaction/GetBezierPath.h"
#include "interaction/LevelKit.h"

namespace {

// Describes one strength of the fan, and the level below lets fanIndex choose among three of them.
// Taps turn the spitball into a note and the note into a plane, while taps on the fan step the
// index. A tap on the plane starts Throw, which takes the landing place from the chosen setting,
// plays the matching reaction and then ends in Win or Fail.
struct FanSetting {
    float bladeSpeed;
    float windScale;
    Vec2 landing;  ///< In the level's own units.
};

// The order matters: the index also picks the child of lights, and Throw ties 0 to the rival, 1 to
// the teacher and 2 to the girl.
constexpr FanSetting FanSettings[] = {
    {200, 0.7f, {1.69f, 0.72f}}, {600, 0.85f, {1.09f, -1.07f}}, {900, 1, {0.32f, -1.13f}}};

class Level90 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("paper", paper);
        f("scrip", scrip);
        f("paperPlane", paperPlane);
        f("lights", lights);
        f("flabellum", flabellum);
        f("wind", wind);
        f("blue_Idle", blue_Idle);
        f("blue_Raise", blue_Raise);
        f("blue_Happy", blue_Happy);
        f("yellow_Idle", yellow_Idle);
        f("yellow_Happy", yellow_Happy);
        f("yellow_Snicker", yellow_Snicker);
        f("girl_Idle", girl_Idle);
        f("girl_Happy", girl_Happy);
        f("teacher_Front", teacher_Front);
        f("teacher_Back", teacher_Back);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.9f, .wide = 1}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) { ClickEvent(tapped); };
    }

    void OnPhysicsStep(float dt) override {
        // The speed is per second: at setting 1, a step of 0.02 seconds turns the blades by 12.
        if (!HasWon()) flabellum.Rotate(dt * FanSettings[fanIndex].bladeSpeed);
    }

    void ClickEvent(SceneObject tapped) {
        if (tapped.Name() == "Spitball") Swap(tapped, scrip);
        if (tapped == scrip) Swap(tapped, paperPlane);
        if (IsDecided()) return;
        if (tapped.Name() == "Fan") StepFan();
        // The index is passed by value, so stepping the fan during the flight changes neither the
        // landing nor the ending. Since tapped is still the note in the call that folds it,
        // throwing takes another tap.
        if (tapped == paperPlane) StartRoutine(Throw(fanIndex));
    }

    void StepFan() {
        // Wraps from the strongest setting to the weakest: (2 + 1) % 3 is 0.
        fanIndex = (fanIndex + 1) % std::ssize(FanSettings);
        ShowOnly(lights, fanIndex);
        wind.SetScale(FanSettings[fanIndex].windScale);
    }

    Routine Throw(int setting) {
        Swap(blue_Idle, blue_Raise);
        // Keeps a second tap on the plane from starting another throw.
        Enable<Collider>(paperPlane, false);
        const auto flight = GetBezierPath::setPath(blue_Raise.LocalPosition(), FanSettings[setting].landing, 1);
        co_await paper.TweenLocalPath(flight, 1.5f).SetEase(Ease::OutSine);
        // The arm comes down only after the awaited flight, and blue_Idle must be back before it
        // is swapped for blue_Happy below.
        Swap(blue_Raise, blue_Idle);

        if (setting == 0) co_await RivalReadsIt();
        if (setting == 1) co_await TeacherTurns();
        if (setting == 2) co_await GirlReadsIt();
        Swap(blue_Idle, blue_Happy);
        setting == 2 ? Win(Origin) : Fail(1, Origin);
    }

    Routine RivalReadsIt() {
        Swap(yellow_Idle, yellow_Happy);
        co_await Wait(1);
        // The plane is unfolded into the note a second after it lands, and the snicker waits a
        // second more.
        Swap(paperPlane, scrip);
        co_await Wait(1);
        Swap(yellow_Happy, yellow_Snicker);
    }

    Routine TeacherTurns() {
        co_await Wait(0.5f);
        Swap(teacher_Front, teacher_Back);
    }

    Routine GirlReadsIt() {
        co_await Wait(1.5f);
        paperPlane.Hide();
        Swap(girl_Idle, girl_Happy);
    }

    SceneObject paper, scrip, paperPlane;
    SceneObject lights;  ///< One child for each setting.
    SceneObject flabellum, wind;
    SceneObject blue_Idle, blue_Raise, blue_Happy;
    SceneObject yellow_Idle, yellow_Happy, yellow_Snicker;
    SceneObject girl_Idle, girl_Happy;
    SceneObject teacher_Front, teacher_Back;
    int fanIndex = 0;
};

REGISTER_COMPONENT(Level90);

}  // namespace
