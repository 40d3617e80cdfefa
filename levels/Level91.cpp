// She is soaked already. Turn the clock back, and get the raincoat out of its bag and onto her before the car comes.

#include "engine/animation/Animator.h"
#include "interaction/LevelKit.h"

namespace {

// Uses one animation's normalized time as the level's clock: it sets the hand's angle, and near
// its end the girl gets soaked. Dragging the hand sideways stops the animation and replays it from
// another moment, and lifting the finger lets it run on. The scissors bring out the raincoat,
// which she can put on only while dry. Once isWear is set the hand no longer turns, and the win
// comes when the clock passes SplashBegins.
class Level91 final : public BaseLevel {
    static constexpr std::string_view Splash = "Level91Animation";
    // The hand's angles at the two ends of the animation.
    static constexpr float FirstAngle = 200;
    static constexpr float LastAngle = 60;
    static constexpr float SplashBegins = 0.9f;

    void Bind(Fields& f) override {
        f("_animator", _animator);
        f("secondPoint", secondPoint);
        f("girl_Happy", girl_Happy);
        f("girl_Cry", girl_Cry);
        f("girl_Raincoat", girl_Raincoat);
        f("raincoat", raincoat);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1, .keepWidth = true}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) { ColliderHappenEvent(own, other); };
        DragHappen += [this](SceneObject thing) {
            if (thing == raincoat && CanWear()) Wear();
        };
        // Starts at the very end, where OnUpdate shows her soaked.
        _animator->Play(Splash, 1);
    }

    void OnUpdate(float) override {
        if (HasWon()) return;
        if (!isWear && Input::Touches().size() == 1 && PointsAt("SecondPoint")) TurnHand(Input::Touches()[0].delta.x);
        if (Input::PointerUp()) _animator->speed = 1;

        const float time = _animator->NormalizedTime();
        // Halfway through, the hand stands at 200 - 0.5 * 140 = 130 degrees.
        secondPoint.SetAngle(std::lerp(FirstAngle, LastAngle, time));
        // Tested first, so that with the raincoat on she is never set to soaked here.
        if (isWear && time > SplashBegins) {
            Win(Origin);
        } else if (time > 0.99f) {
            SetSoaked(true);
        }
    }

    /// Time stands still under the finger.
    void TurnHand(float degrees) {
        _animator->speed = 0;
        if (degrees == 0) return;
        // The full swing of 140 degrees spans the whole animation. From 0.95, a move of 14 to the
        // right gives 0.95 - 0.1 = 0.85, which is before the splash, so she is dry again. The
        // clamp holds the clock at either end.
        const float proportion = std::clamp(_animator->NormalizedTime() - degrees / (FirstAngle - LastAngle), 0.f, 1.f);
        _animator->Play(Splash, proportion);
        SetSoaked(proportion >= SplashBegins);
    }

    void SetSoaked(bool soaked) {
        girl_Cry.SetActive(soaked);
        girl_Happy.SetActive(!soaked);
    }

    bool CanWear() const {
        const Vec2 at = raincoat.LocalPosition();
        const bool onGirl = at.x > -2.2f && at.x < -1.13f && at.y > -3.38f && at.y < -2.22f;
        // With girl_Cry hidden, girl_Happy is the one on show, which is what the swap in Wear
        // relies on.
        return onGirl && _animator->NormalizedTime() > 0.2f && !girl_Cry.IsActive();
    }

    void Wear() {
        raincoat.Hide();
        Swap(girl_Happy, girl_Raincoat);
        isWear = true;
    }

    void ColliderHappenEvent(SceneObject own, SceneObject other) {
        if (isWear) return;
        if (own == girl_Cry) {
            ShowWrong(girl_Cry.Position());
        } else if (own.Name() == "Scissor") {
            own.Hide();
            Swap(other, raincoat);
        }
    }

    Ref<Animator> _animator;
    SceneObject secondPoint;
    SceneObject girl_Happy, girl_Cry, girl_Raincoat;
    SceneObject raincoat;
    bool isWear = false;
};

REGISTER_COMPONENT(Level91);

}  // namespace
