/*
 * Turns hold buttons and contacts into the hero's motion and the level's outcome. The event
 * handlers only set her sideways speed or note a wish to jump; StepHero, run on each physics step,
 * spends that wish and brakes her. A contact of her own body with the dead zone or the goal leads
 * to Fall or Arrive. HeroLooks, a separate component below the level, reads the level's outcome
 * and her body in the late update and picks a sprite from them.
 */
#include "interaction/PlatformerHero.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"

void PlatformerHero::Bind(Fields& f) {
    f("player", player);
    f("MoveSpeed", MoveSpeed);
    f("JumpPower", JumpPower);
    f("goal", goal);
}

void PlatformerHero::OnStart() {
    // The lambdas call virtual methods, so a level's override of HoldEvent or ColliderEvent is
    // reached without subscribing again.
    HoldHappen += [this](SceneObject button) { HoldEvent(button); };
    ColliderHappen += [this](SceneObject own, SceneObject other) { ColliderEvent(own, other); };
}

void PlatformerHero::HoldEvent(SceneObject button) {
    if (button.Name() == "Up") jumpPress = true;
    if (button.Name() != "Left" && button.Name() != "Right") return;
    const bool left = button.Name() == "Left";
    player->velocity.x = left ? -MoveSpeed : MoveSpeed;
    player->Object().SetFlipX(left);
}

void PlatformerHero::ColliderEvent(SceneObject own, SceneObject other) {
    if (own != player->Object()) return;
    if (other.Name() == "DeadZone") Fall();
    if (other.Name() == goal) Arrive();
}

bool PlatformerHero::IsOnGround() const { return player->IsTouchingLayer(GroundLayer) && player->velocity.y == 0; }

void PlatformerHero::StepHero() {
    // The exchange comes first so that the wish is cleared even when she is in the air: a press in
    // mid-leap is dropped, not saved for the landing.
    if (std::exchange(jumpPress, false) && IsOnGround()) player->velocity.y = JumpPower;
    // Each step takes off a share of the speed; a step of 0.02 s takes 20%, so 2.2 becomes 1.76.
    // She keeps walking only while hold events set the speed anew.
    player->velocity.x = Lerp(player->velocity.x, 0.f, PhysicsStepTime * 10);
}

void PlatformerHero::Splash() {
    player->Stop();
    player->simulated = false;
    player->Object().Get<SpriteRenderer>()->SetEnabled(false);
    player->Object().Child("Splashed").Show();
}

void PlatformerHero::Cheer(SceneObject ground, std::optional<Vec2> mark) {
    player->Stop();
    const SceneObject hero = player->Object();
    const Vec2 tick = mark.value_or(hero.Position());
    const float scale = Object().Scale().x, reach = Camera::View().max.x - 0.4f * scale;
    // Left of the goal, where she comes from; past it if the tick stands there, as far as the screen allows.
    float x = ground.Position().x - 0.45f * scale;
    const auto hidden = [&](float at) {
        // With scale 1, the goal at x 2 and the tick at her feet at x 1.5, the left place 1.55 is
        // about 0.45 from the tick, under 0.8, so she goes to 2.45 or `reach`, whichever is less.
        return Distance(Vec2{at, hero.Position().y + 0.45f * scale}, tick) < 0.8f * scale;
    };
    if (hidden(x)) x = std::min(ground.Position().x + 0.45f * scale, reach);
    hero.SetPosition({x, hero.Position().y});
    StartRoutine(HopForJoy());
}

// The win often finds her in mid-leap: she comes down on the ground first, and only then hops.
Routine PlatformerHero::HopForJoy() {
    // Gives up after about two seconds, so she hops even if she never lands.
    for (float waited = 0; !IsOnGround() && waited < 2; waited += FrameTime) {
        player->velocity.x = 0;
        co_await Wait(0);
    }
    player->Stop();
    // Simulation ends only after the landing, which needs it, and before the tween takes over her
    // height.
    player->simulated = false;
    const SceneObject hero = player->Object();
    hero.TweenLocalY(hero.LocalPosition().y + 0.2f, 0.22f).SetLoops(Forever, LoopType::Yoyo);
}

namespace {

/// Chooses the hero's picture from how she moves and how the level stands.
class HeroLooks final : public Component {
    void Bind(Fields& f) override {
        f("stand", stand);
        f("walk", walk);
        f("jump", jump);
        f("happy", happy);
        f("dazed", dazed);
    }

    void OnLateUpdate() override { Object().SetSprite(Picture()); }

    const Sprite& Picture() const {
        const auto level = Object().GetInParents<BaseLevel>();
        if (level->IsDecided()) return level->HasWon() ? happy : dazed;
        const auto body = Object().Get<RigidBody>();
        if (!body->IsTouchingLayer(GroundLayer) && body->velocity.y != 0) return jump;
        if (std::abs(body->velocity.x) < 0.3f) return stand;
        // Seven pictures a second, going round: at 1.5 s the count is 10, which with four pictures
        // gives index 2. `walk` must hold at least one.
        return walk[static_cast<std::size_t>(GameTime() * 7) % walk.size()];
    }

    Sprite stand, jump, happy, dazed;
    std::vector<Sprite> walk;
};

REGISTER_COMPONENT(HeroLooks);

}  // namespace
