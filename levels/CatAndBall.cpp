#include "levels/CatAndBall.h"

#include "interaction/KeepInReach.h"

namespace {

constexpr float CatScale = 0.65f;
constexpr float PounceTime = 1;
/// Above this the ball is off the floor.
constexpr float FloorLine = -1.2f;
/// Where the ball rolls when she sits up: on the quilt at the bed's end.
constexpr Vec2 BedEnd{1.65f, -0.2f};
/// How far a nap in mid-air keeps from the top of the room.
constexpr float NapHeadroom = 0.4f;

struct Leap {
    float angle;
    Vec2 fromBall;  ///< Where the leap ends.
    Vec2 settle;    ///< From there to where the cat lies down.
};

/// By whether the ball is to the cat's right, then by whether it is above it.
constexpr Leap Leaps[2][2] = {
    {{0, {0.3f, 0.4f}, {-0.2f, -0.3f}}, {-45, {0.7f, 0}, {-0.55f, 0.05f}}},
    {{0, {-0.2f, 0.2f}, {0.1f, -0.1f}}, {45, {-0.7f, 0}, {0.65f, 0.1f}}},
};

}  // namespace

void CatAndBall::Bind(Fields& f) {
    f("curtain", curtain);
    f("curtainSprite", curtainSprite);
    f("ball", ball);
    f("sleepCat", sleepCat);
    f("awakeCat", awakeCat);
    f("catGasted", catGasted);
    f("cloud", cloud);
    f("girl", girl);
    f("girlSprite", girlSprite);
    f("snore", snore);
    f("tanHao", tanHao);
}

void CatAndBall::OnStart() {
    startPos = ball.Position();
    SlideHappen += [this](SceneObject) { curtain.SetSprite(curtainSprite); };
    DragHappen += [](SceneObject dragged) { KeepInReach(dragged); };
    ColliderHappen += [this](SceneObject own, SceneObject other) {
        LogContact(own, other);
        BallToEmpty(own, other, true);
    };
}

void CatAndBall::BallToEmpty(SceneObject own, SceneObject other, bool touching) {
    if (own == awakeCat) isCat = touching;
    if (other == ball) isBall = touching;
}

void CatAndBall::CheckVictory() {
    if (isCat && isBall && ClaimWin()) Invoke(0.5f, [this] { GirlAwake(); });
}

void CatAndBall::WakeCat() {
    if (awakeCat.IsActive()) return;
    Swap(sleepCat, awakeCat);
    awakeCat.SetPosition(sleepCat.Position());
}

void CatAndBall::Pounce() {
    WakeCat();
    // A nap in mid-air needs something to lie on, and the cloud and the cat on it must stay in view.
    const bool onCloud = ball.LocalPosition().y > FloorLine;
    if (onCloud) KeepInReach(ball, NapHeadroom, CloudHalfWidth());
    const Vec2 toBall = ball.Position() - awakeCat.Position();
    const Leap leap = Leaps[toBall.x > 0][toBall.y > 0];
    const float facing = toBall.x > 0 ? CatScale : -CatScale;
    awakeCat.SetAngle(leap.angle);
    awakeCat.SetScale({-facing, CatScale});
    awakeCat.TweenPosition(ball.Position() + leap.fromBall, PounceTime);

    cloud.SetActive(onCloud);
    cloud.SetPosition(ball.Position());

    landing.Cancel();
    landing = Invoke(PounceTime, [this, leap, facing] {
        Swap(awakeCat, sleepCat);
        sleepCat.SetScale({facing, CatScale});
        sleepCat.SetPosition(awakeCat.Position() + leap.settle);
        OnLanded();
    });
}

float CatAndBall::CloudHalfWidth() const {
    const SceneObject picture = cloud.Child(0);
    return picture.LocalRect().Size().x * Length(picture.LocalToWorld().x) / 2;
}

void CatAndBall::GirlAwake() {
    landing.Cancel();
    girl.SetSprite(girlSprite);
    Swap(snore, tanHao);
    Swap(awakeCat, catGasted);
    sleepCat.Hide();
    cloud.Hide();
    Enable<DragController>(ball, false);
    Win(ball.Position());
    ball.TweenLocalPosition(BedEnd, 0.4f);
}
