// Switch the TV on and swipe the way its arrow points. A programme has three moves and the workout six.

#include <vector>

#include "interaction/Gestures.h"
#include "interaction/LevelKit.h"

namespace {

class Level23 final : public BaseLevel {
    /// The first four of the girl's pictures are the moves, in the order of SlideType.
    enum GirlPose { Failed = 4, Resting, Cheering };
    static constexpr int Directions = 4;
    static constexpr float MoveTime = 3;
    static constexpr float ProgrammeTime = 9;
    /// World units a tap may drift: well short of the shortest swipe that counts.
    static constexpr float TapSlack = 0.15f;

    void Bind(Fields& f) override {
        f("girlSprites", girlSprites);
        f("buttonSprites", buttonSprites);
        f("wave", wave);
        f("button", button);
        f("girl", girl);
        f("stars", stars);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .wide = 1.2f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { OpenTelivision(); };
        SlideHappen += [this](SceneObject) { SlideEvent(); };
        girlHome = girl.LocalPosition().y;
    }

    void OnUpdate(float dt) override {
        BounceOnTap();
        if (!IsExercising()) return;
        if (timeStart > MoveTime) return EndMove();
        timeStart += dt;
    }

    bool IsExercising() const { return button.IsActive() && !IsDecided(); }

    void OpenTelivision() {
        Swap(wave, button);
        timeStart = 0;
        AskForMove();
        Invoke(ProgrammeTime, [this] { CloseTelivision(); });
    }

    void AskForMove() {
        Object().Get<SlideController>()->slideType = static_cast<SlideType>(index);
        button.SetSprite(buttonSprites[index]);
    }

    void SlideEvent() {
        if (!IsExercising()) {
            // The TV is off: it throbs, for the workout starts there.
            if (!IsDecided() && wave.IsActive() && !throbbing) StartRoutine(Throb());
            return;
        }
        // Pixels of a phone 750 wide; one with fewer pixels asks for the same swipe, not a longer one.
        const Vec2 moved = (Input::PointerPosition() - Object().Get<SlideController>()->StartPos()) / SwipePixel();
        const bool farEnough[Directions] = {moved.y > 200, -moved.y > 100, -moved.x > 100, moved.x > 100};
        if (!farEnough[index]) return;
        hasMoved = true;
        girl.SetSprite(girlSprites[index]);
        stars.Child(correctNum).Show();
    }

    Routine Throb() {
        throbbing = true;
        const SceneObject tv = wave.Parent();
        const Vec2 size = tv.Scale();
        co_await tv.TweenScale(size * 1.05f, 0.1f);
        co_await tv.TweenScale(size, 0.1f);
        throbbing = false;
    }

    // A tap on her makes her bounce on her toes. She has no collider of her own, so that a swipe that starts on her
    // still reaches the room's: she is found by her picture, and only a press that has barely moved is a tap.
    void BounceOnTap() {
        if (girlTap.Step(girl) && !IsDecided() && !bouncing) StartRoutine(Bounce());
    }

    Routine Bounce() {
        bouncing = true;
        co_await girl.TweenLocalY(girlHome + 0.15f, 0.1f).SetEase(Ease::OutQuad);
        co_await girl.TweenLocalY(girlHome, 0.1f).SetEase(Ease::InQuad);
        bouncing = false;
    }

    void EndMove() {
        if (!hasMoved) {
            girl.SetSprite(girlSprites[Failed]);
            return Fail(1, girl.Position());
        }
        Log::Debug("正确");
        timeStart = 0;
        CountMove();
        index = countNum = (countNum + Directions - 1) % Directions;
        AskForMove();
    }

    /// The programme ends just before its third move does, so missing that one is forgiven.
    void CloseTelivision() {
        if (IsDecided()) return;
        Swap(button, wave);
        if (hasMoved) CountMove();
    }

    void CountMove() {
        hasMoved = false;
        const bool done = ++correctNum == stars.ChildCount();
        girl.SetSprite(girlSprites[done ? Cheering : Resting]);
        if (done) Win(girl.Position());
    }

    std::vector<Sprite> girlSprites;
    std::vector<Sprite> buttonSprites;
    SceneObject wave;
    SceneObject button;
    SceneObject girl;
    SceneObject stars;  ///< One for each move of the workout.

    float timeStart = 0;
    int index = 0;
    int countNum = 3;
    int correctNum = 0;
    bool hasMoved = false;
    bool throbbing = false;
    float girlHome = 0;
    PictureTap girlTap{.slack = TapSlack};
    bool bouncing = false;
};

REGISTER_COMPONENT(Level23);

}  // namespace
