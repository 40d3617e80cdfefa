#pragma once

#include "interaction/LevelKit.h"

/// The bedroom of Level15 and Test15: the cat pounces wherever the ball is dropped, and both on the bed wake the girl.
class CatAndBall : public BaseLevel {
public:
    void Bind(Fields& f) override;
    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }
    void OnStart() override;

protected:
    /// Notes that the cat or the ball has reached the girl, or left her.
    void BallToEmpty(SceneObject own, SceneObject other, bool touching);
    void CheckVictory();
    bool HasBallMoved() const { return Distance(ball.Position(), startPos) > 0.01f; }
    void WakeCat();
    void Pounce();
    virtual void OnLanded() {}

    SceneObject ball;
    SceneObject sleepCat;
    Vec2 startPos{};

private:
    void GirlAwake();
    float CloudHalfWidth() const;

    SceneObject curtain;
    Sprite curtainSprite;
    SceneObject awakeCat;
    SceneObject catGasted;
    SceneObject cloud;
    SceneObject girl;
    Sprite girlSprite;
    SceneObject snore;
    SceneObject tanHao;
    OneShotTimer landing;
    bool isCat = false;
    bool isBall = false;
};
