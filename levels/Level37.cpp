// The log floats too low to be a bridge. Three clouds pushed together make rain, and the rain raises it.

#include <array>
#include <utility>

#include "engine/draw/SpriteRenderer.h"
#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"
#include "interaction/SlideMove.h"

namespace {

class Level37 final : public PlatformerHero {
    void Bind(Fields& f) override {
        PlatformerHero::Bind(f);
        f("Water", Water);
        f("rain", rain);
        f("RainCloudOffset", RainCloudOffset);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.6f}},
                          .narrow = {0.825f, {0, -0.3f}},
                          .wide = {1.1f, {0, 0.7f}},
                          .samsung = HeroSamsungFit});
        // Her jump shrinks with the scene, or on a narrow screen she would climb from the log without any rain.
        JumpPower *= std::sqrt(Object().Scale().y);
    }

    void OnStart() override {
        PlatformerHero::OnStart();
        DragHappen += [this](SceneObject cloud) { currentDrag = cloud; };
        SlideHappen += [this](SceneObject log) {
            if (!isHold) slide.Move(log);
        };
    }

    void Fall() override {
        if (IsDecided()) return;
        Splash();
        // The water carries her splash towards the middle, beside the cross there, which would hide her face if it
        // stood over her.
        const SceneObject hero = player->Object();
        hero.TweenX(-0.8f, 0.4f);
        PlatformerHero::Fall();
    }

    // The tick stands where she reaches the goal, at the foot of the knoll: she climbs up beside her house, above it.
    void Arrive() override {
        PlatformerHero::Arrive();
        if (std::exchange(home, true)) return;
        StartRoutine(ClimbHome(player->Object().Position(),
                               Object().Child("House").Position() - Vec2{0.5f, 0} * Object().Scale()));
    }

    Routine ClimbHome(Vec2 from, Vec2 to) {
        player->Stop();
        player->simulated = false;
        const SceneObject hero = player->Object();
        hero.SetFlipX(false);
        const std::array<Vec2, 3> path{from, Vec2{from.x, to.y + 0.15f * Object().Scale().y}, to};
        co_await hero.TweenPath(path, 0.45f);
        // Short hops: on the squarest screens her head is near the question's paper.
        hero.TweenLocalY(hero.LocalPosition().y + 0.12f, 0.2f).SetLoops(Forever, LoopType::Yoyo);
    }

    void HoldEvent(SceneObject button) override {
        isHold = true;
        PlatformerHero::HoldEvent(button);
    }

    void OnUpdate(float) override {
        slide.Update();
        if (Input::Touches().empty()) isHold = false;
    }

    void ColliderEvent(SceneObject own, SceneObject other) override {
        PlatformerHero::ColliderEvent(own, other);
        if (!own.Get<DragController>() || !currentDrag) return;
        if (cloudIndex == 0) Merge(own == currentDrag ? other : own);
        if (cloudIndex == 1) StartRoutine(Rain(own, other));
        ++cloudIndex;
    }

    void Merge(SceneObject absorbed) const {
        Enable<SpriteRenderer>(currentDrag, false);
        Enable<Collider>(currentDrag, false);
        Swap(absorbed, currentDrag.Child(0));
    }

    Routine Rain(SceneObject one, SceneObject two) {
        one.Hide();
        Swap(two, rain);
        rain.SetPosition(one.Position() + RainCloudOffset);
        co_await rain.TweenLocalPosition({0, 1.75f}, 1);
        co_await Water.TweenLocalY(-2.37f, 1.5f);
        rain.Hide();
    }

    SceneObject Water;
    SceneObject rain;
    bool home = false;
    Vec2 RainCloudOffset = {};
    SlideMove slide{.normalise = SlideMove::Normalise::ByHeight, .xLimits = Vec2{-2, 1.75f}};
    SceneObject currentDrag;
    bool isHold = false;
    int cloudIndex = 0;
};

REGISTER_COMPONENT(Level37);

}  // namespace
