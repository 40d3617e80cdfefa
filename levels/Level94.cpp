// Three taps on the heating bring the sunflower to bloom. One on the cooling is the end of it.

#include "interaction/LevelKit.h"

namespace {

class Level94 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("_plant", _plant);
        f("_sun", _sun);
        f("_wind", _wind);
        f("stages", stages);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 0.9f, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject button) {
            if (!IsDecided()) button.Name() == "Hot" ? Warm() : Chill();
        };
    }

    void Warm() {
        _plant.SetSprite(stages.at(++_num));
        if (_num < 3) return;
        _sun.Show();
        Win(_plant.Position());
    }

    void Chill() {
        _wind.Show();
        _plant.SetSprite(stages.at(0));
        Fail(0.5f, Origin);
    }

    SceneObject _plant;
    SceneObject _sun;
    SceneObject _wind;
    std::vector<Sprite> stages;
    int _num = 0;
};

REGISTER_COMPONENT(Level94);

}  // namespace
