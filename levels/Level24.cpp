// Thorns block the way to school. Walking off the left edge of the screen brings her in from the right.

#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level24 final : public PlatformerHero {
    void Bind(Fields& f) override {
        PlatformerHero::Bind(f);
        f("targetPos", targetPos);
        f("leftBtn", leftBtn);
    }

    void OnCreate() override {
        ScreenFit(*this,
                  {.normal = {1, {0, 1.25f}}, .narrow = {0.8f, {0.02f, -0.35f}}, .wide = {1.15f, {0.0662f, 0.94f}}});
    }

    bool IsOnGround() const override { return player->IsTouchingLayer(GroundLayer); }

    void ColliderEvent(SceneObject hero, SceneObject other) override {
        if (other.Name().starts_with("HurtObj")) {
            Die(hero.Position());
        } else if (other.Name() == "AirWall") {
            Die(Object().Position());
        } else if (other.Name() == "FinallyRoad") {
            if (!ClaimWin()) return;
            // On the ground by the school, hopping for joy, rather than frozen in mid-leap in front of it.
            const SceneObject school = Object().Child("School");
            Cheer(school, school.Position());
            After(1, [this] { Win(targetPos.Position()); });
        } else if (other.Name() == "LeftTrigger") {
            Log::Debug("进入");
            hero.SetLocalPosition({2.59f, -1.864055f});
            Enable<Collider>(leftBtn, false);
        }
    }

    void Die(Vec2 at) {
        if (IsDecided()) return;
        Enable<Collider>(player->Object(), false);
        Fail(1, at);
    }

    SceneObject targetPos;
    SceneObject leftBtn;
};

REGISTER_COMPONENT(Level24);

}  // namespace
