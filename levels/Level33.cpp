// A shark guards the water on the way to school. The low cloud can be slid over it as a stepping stone.

#include "interaction/LevelKit.h"
#include "interaction/SharkLevel.h"
#include "interaction/SlideMove.h"

namespace {

class Level33 final : public SharkLevel {
    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.6f}},
                          .narrow = {0.8f, {0, -0.9f}},
                          .wide = Fit::At({0, 0.25f}),
                          .samsung = HeroSamsungFit});
    }

    void OnStart() override {
        SharkLevel::OnStart();
        SlideHappen += [this](SceneObject cloud) { slide.Move(cloud); };
    }

    void OnUpdate(float dt) override {
        slide.Update();
        SharkLevel::OnUpdate(dt);
    }

    SlideMove slide{.normalise = SlideMove::Normalise::ByHeight, .xLimits = Vec2{-1.65f, 1.26f}};
};

REGISTER_COMPONENT(Level33);

}  // namespace
