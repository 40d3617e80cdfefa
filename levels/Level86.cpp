// The cat sleeps on her dance mat, and only a bee will shift it. The bee is outside, and follows the flower.

#include "interaction/LevelKit.h"
#include "interaction/PointRaycast.h"
#include "interaction/SlideMove.h"
#include "interaction/Wobble.h"

namespace {

// Lets the player slide the ball and the door and lead the bee by the flower, with flags that
// OnUpdate and the event handlers share. Rolling the ball to its end only sends the cat to fetch
// it and lie down again. Sliding the door open sets isOpwn, and until then ColliderEvent ignores
// contacts. After that the bee flies to the flower and stays above it, and a contact reported for
// the cat claims the win and starts CatRunsOff.
class Level86 final : public BaseLevel {
    static constexpr float speed = 6;
    static constexpr float BallHome = -0.058f;
    static constexpr float BallEnd = 1.87f;

    void Bind(Fields& f) override {
        f("_player", _player);
        f("_door", _door);
        f("_cat", _cat);
        f("_catHand", _catHand);
        f("_bee", _bee);
        f("_flower", _flower);
        f("_ball", _ball);
        f("_openDoor", _openDoor);
        f("_catAndBall", _catAndBall);
        f("_catJump", _catJump);
        f("_catSleep", _catSleep);
        f("_happyPlayer", _happyPlayer);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject thing) {
            if (thing == _ball) RollBall();
            if (thing == _door) OpenDoor();
        };
        ColliderHappen += [this](SceneObject own, SceneObject other) { ColliderEvent(own, other); };
        ColliderFinish += [this](SceneObject, SceneObject other) {
            if (other == _flower) _beeMove = false;
        };
    }

    void OnUpdate(float dt) override {
        slide.Update();
        RattleOnTap();
        if (_beeMove) _bee.SetLocalPosition(MoveTowards(_bee.LocalPosition(), AboveFlower(), dt * speed));
        // Runs after the gradual approach, so once the bee has arrived this exact place overrides
        // it.
        if (_beeNotMove) _bee.SetLocalPosition(AboveFlower());
    }

    // The result is used as the bee's local position, so bee and flower need parents that share
    // one coordinate frame.
    Vec2 AboveFlower() const { return _flower.LocalPosition() + Vec2{0, 1}; }

    // A tap on the shut door only jolts it along its runner, the way it slides, and back: it opens by sliding.
    void RattleOnTap() {
        if (Input::PointerDown()) {
            // The press is remembered only if it began on the shut door; the release alone would
            // not tell where the finger came down.
            doorPressed = !isOpwn && PointRaycast() == _door;
            pressedAt = Input::PointerWorld();
        }
        if (!Input::PointerUp() || !doorPressed) return;
        doorPressed = false;
        // The door may have been slid open during the press, so isOpwn is asked again. A release
        // 0.1 units away counts as a tap, one 0.5 away does not.
        if (!isOpwn && Distance(Input::PointerWorld(), pressedAt) < 0.3f) {
            rattle.Start([this] { return _door.TweenLocalX(_door.LocalPosition().x - 0.18f, 0.12f); });
        }
    }

    void OpenDoor() {
        _door.SetSprite(_openDoor);
        isOpwn = true;
    }

    void RollBall() {
        slide.Move(_ball);
        // While the cat fetches, the ball may still be moved, but neither the paw nor a second
        // fetch may be triggered.
        if (_catMove) return;
        // The paw lets go of a ball that has rolled away.
        _catHand.SetActive(_ball.LocalPosition().x < BallHome + 0.2f);
        // BallEnd is also the upper limit given to the slide, so the ball gets here when pushed
        // right to its stop.
        if (_ball.LocalPosition().x >= BallEnd) StartRoutine(FetchBall());
    }

    Routine FetchBall() {
        _catMove = true;
        _cat.SetSprite(_catJump);
        co_await _cat.TweenLocalX(BallEnd, 1);
        GrabBall();
        // Moved home while GrabBall has it hidden, so the jump back is not seen.
        _ball.SetLocalX(BallHome);
        _cat.SetFlipX(true);
        co_await _cat.TweenLocalX(-0.45f, 1);
        _cat.SetSprite(_catSleep);
        _cat.SetFlipX(false);
        _ball.Show();
        _catHand.Show();
        // Cleared last, when ball, paw and sleeping cat are all back in place and RollBall may act
        // on them again.
        _catMove = false;
    }

    void GrabBall() {
        _cat.SetSprite(_catAndBall);
        _catHand.Hide();
        _ball.Hide();
    }

    void ColliderEvent(SceneObject own, SceneObject other) {
        // Behind the glass the bee smells nothing.
        if (!isOpwn) return;
        if (own == _cat && ClaimWin()) {
            // A FetchBall still under way would otherwise put the sleeping cat and the ball back
            // during the escape.
            StopAllRoutines();
            StartRoutine(CatRunsOff());
        }
        if (other == _flower) {
            _beeMove = true;
            _bee.TweenScale({-0.75f, 0.75f}, 0.5f);
        }
        // This tween aims at where the flower is now. Only when it completes does OnUpdate begin
        // to hold the bee above the flower, and from then on the bee follows wherever it is
        // dragged.
        if (own == _flower) _bee.TweenLocalPosition(AboveFlower(), 0.5f).OnComplete([this] { _beeNotMove = true; });
    }

    Routine CatRunsOff() {
        GrabBall();
        _cat.SetFlipX(false);
        co_await _cat.TweenX(5, 1);
        _player.SetSprite(_happyPlayer);
        co_await _player.TweenLocalX(1, 1.5f);
        Win(Vec2{1, 0});
    }

    SceneObject _player, _door, _cat, _catHand, _bee, _flower, _ball;
    Sprite _openDoor, _catAndBall, _catJump, _catSleep, _happyPlayer;
    SlideMove slide{.normalise = SlideMove::Normalise::ByHeight, .xLimits = Vec2{BallHome, BallEnd}};
    bool _catMove = false;
    bool doorPressed = false;
    Wobble rattle;
    Vec2 pressedAt;
    bool isOpwn = false;
    bool _beeMove = false;     ///< It flies towards the flower.
    bool _beeNotMove = false;  ///< It has reached the flower and stays above it.
};

REGISTER_COMPONENT(Level86);

}  // namespace
