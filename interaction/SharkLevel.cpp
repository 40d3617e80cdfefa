/*
 * Adds a chase to the hero's level: one contact sets it off, and touching the shark fails the
 * level.
 */
#include "interaction/SharkLevel.h"

#include "engine/draw/SpriteRenderer.h"
#include "interaction/LevelKit.h"

void SharkLevel::Bind(Fields& f) {
    PlatformerHero::Bind(f);
    f("Shark", Shark);
    f("sharkLimits", sharkLimits);
}

void SharkLevel::ColliderEvent(SceneObject hero, SceneObject other) {
    PlatformerHero::ColliderEvent(hero, other);
    if (other.Name() == "SharkFollow") isSharkFollow = true;
    if (other != Shark || IsDecided()) return;
    // This also ends the chase, as OnUpdate stops once she is not simulated.
    player->simulated = false;
    Enable<SpriteRenderer>(hero, false);
    hero.Child(0).Show();
    Fail(1, hero.Position() + Vec2{1, 0});
    for (const auto& controller : Object().GetAll<BaseController>()) controller->SetEnabled(false);
}

void SharkLevel::OnUpdate(float dt) {
    if (!isSharkFollow || !player->simulated) return;
    const float x = Lerp(Shark.LocalPosition().x, player->Object().LocalPosition().x, dt * 5);
    // Judged before the clamp, so at a limit the shark still faces her.
    Shark.SetYAngle(x >= Shark.LocalPosition().x ? 0 : 180);
    Shark.SetLocalX(glm::clamp(x, sharkLimits.x, sharkLimits.y));
}
