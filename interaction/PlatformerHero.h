#pragma once

#include <optional>
#include <string>

#include "core/BaseLevel.h"
#include "engine/physics/RigidBody.h"

/// A level whose hero is walked and jumped with the hold buttons "Left", "Right" and "Up". It wins at the goal and
/// fails in the "DeadZone". A level overrides the steps that it does differently, and calls these from its own.
class PlatformerHero : public BaseLevel {
public:
    void Bind(Fields& f) override;
    void OnStart() override;
    void OnPhysicsStep(float) override { StepHero(); }

protected:
    virtual void HoldEvent(SceneObject button);
    /// Gets every ColliderHappen of the level.
    virtual void ColliderEvent(SceneObject own, SceneObject other);
    virtual bool IsOnGround() const;
    virtual void Fall() { Fail(0.5f, Origin); }
    virtual void Arrive() { Win(player->Object().Position()); }
    /// The jump that was asked for, if she stands, and the braking.
    void StepHero();
    /// Holds her where she meets the water, with a splash, so that her fall stays in sight above the walk buttons.
    void Splash();
    /// Puts her down beside `ground` (her goal, say), clear of the tick at `mark` (by default where she stands), and
    /// has her hop for joy there, rather than freeze mid-jump in front of it where the win found her.
    void Cheer(SceneObject ground, std::optional<Vec2> mark = std::nullopt);

    Ref<RigidBody> player;
    float MoveSpeed = 2.2f;
    float JumpPower = 4.6f;
    std::string goal = "School";
    bool jumpPress = false;

private:
    Routine HopForJoy();
};
