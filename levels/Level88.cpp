// Played fairly, the match ends 1:2. Drag the girl into the way of the boy's shots instead.

#include "interaction/LevelKit.h"

namespace {

class Level88 final : public BaseLevel {
    // The ball's way, in the level's own units.
    static constexpr Vec2 OverHoop{0, 2.7f};
    static constexpr Vec2 BesideHoop{-0.67f, 2.7f};
    static constexpr float FloorY = -1;
    static constexpr int BeforeHoop = 3;
    static constexpr int InHoop = 1;

    void Bind(Fields& f) override {
        f("_ball", _ball);
        f("_girlNum", _girlNum);
        f("_boyNum_1", _boyNum_1);
        f("_boyNum_2", _boyNum_2);
        f("_girl", _girl);
        f("_boy", _boy);
        f("blocker", blocker);
        f("girlReady", girlReady);
        f("girlArmsUp", girlArmsUp);
        f("boyReady", boyReady);
        f("boyArmsUp", boyArmsUp);
        f("bump", bump);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 0.8f, .narrow = 0.9f, .wide = 0.8f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject, SceneObject other) {
            if (other.Name() == "Girl" && girlHadshow && !IsDecided()) Block();
        };
    }

    void OnUpdate(float) override {
        if (!hadShow && Input::PointerDown() && PointsAt("GirlShoot")) {
            hadShow = true;
            PointRaycast().TweenScale(0, 0.2f);
            StartRoutine(ShootBasket());
        }
        if (IsDecided()) return;
        blocker->Object().SetSprite(blocker->isSelected || shooter == _girl ? girlArmsUp : girlReady);
        _boy.Parent().SetSprite(shooter == _boy ? boyArmsUp : boyReady);
    }

    Routine ShootBasket() {
        co_await Shoot(_girl, OverHoop, _girlNum);
        co_await Shoot(_girl, BesideHoop, {});
        girlHadshow = true;
        co_await Shoot(_boy, OverHoop, _boyNum_1);
        co_await Shoot(_boy, OverHoop, _boyNum_2);
        Fail(1, Origin);
    }

    Routine BoyShootBasket() {
        boyHadshow = true;
        co_await Shoot(_boy, OverHoop, _boyNum_1);
        Fail(1, Origin);
    }

    /// `score` is the card that the shot earns; it covers the one before.
    Routine Shoot(SceneObject hands, Vec2 top, SceneObject score) {
        // Out of play for a moment, so that a girl who was touching the ball can block it anew.
        _ball.Hide();
        co_await Wait(0.1f);
        shooter = hands;
        _ball.SetPosition(hands.Position());
        _ball.SetSortingOrder(BeforeHoop);
        _ball.Show();
        co_await _ball.TweenLocalPosition(top, 1);
        shooter = {};
        if (score) {
            _ball.SetSortingOrder(InHoop);
            score.Show();
        }
        co_await _ball.TweenLocalY(FloorY, 1);
        _ball.Hide();
    }

    void Block() {
        StopAllRoutines();
        _ball.StopTweens();
        shooter = {};
        bump.SetPosition(_ball.Position());
        bump.SetAlpha(1);
        bump.TweenAlpha(0, 0.8f).SetEase(Ease::InQuad);
        StartRoutine(DropBall());
    }

    Routine DropBall() {
        co_await _ball.TweenY(_ball.Position().y - 1, 1);
        if (_boyNum_1.IsActive()) {
            Fail(1, Origin);
        } else if (!boyHadshow) {
            co_await BoyShootBasket();
        } else {
            blocker->BackToStartPos();
            _ball.TweenLocalY(FloorY - 1, 0.8f).SetEase(Ease::OutBounce);
            _ball.TweenLocalX(0, 0.8f);
            Win(Origin);
        }
    }

    SceneObject _ball;
    SceneObject _girlNum, _boyNum_1, _boyNum_2;
    SceneObject _girl, _boy;  ///< Their hands, where the shots start.
    Ref<DragController> blocker;
    Sprite girlReady, girlArmsUp, boyReady, boyArmsUp;
    SceneObject bump;
    SceneObject shooter;
    bool hadShow = false;      ///< The match has begun.
    bool girlHadshow = false;  ///< Her shots are over.
    bool boyHadshow = false;   ///< He has taken his extra shot.
};

REGISTER_COMPONENT(Level88);

}  // namespace
