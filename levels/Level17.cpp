// The gap on the way to school is too wide to jump. A tap drops the street lamp into it as a stepping stone.

#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level17 final : public PlatformerHero {
    void OnCreate() override {
        // On a tablet the street is drawn larger, so that she and the school are not small under a wide sky.
        ScreenFit(*this,
                  {.normal = Fit::At({0, 1}), .narrow = 0.82f, .wide = {1.3f, {0, 0.95f}}, .samsung = HeroSamsungFit});
    }

    void OnStart() override {
        PlatformerHero::OnStart();
        ClickHappen += [](SceneObject tapped) {
            if (tapped.Name() != "TrafficLight") return;
            tapped.SetLocalPosition({-0.488f, -3.585f});
            tapped.SetTag("Untagged");  // fallen, it is a stepping stone and no longer answers a tap
        };
    }
};

REGISTER_COMPONENT(Level17);

}  // namespace
