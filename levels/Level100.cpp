// The fan only blows the sweat off her face. Sliding the window open cools her down.

#include <utility>

#include "interaction/LevelKit.h"
#include "interaction/Wobble.h"

namespace {

class Level100 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("_window", _window);
        f("_flabellum", _flabellum);
        f("_froth", _froth);
        f("_hand", _hand);
        f("speedButtons", speedButtons);
        f("winds", winds);
        f("_openWindow", _openWindow);
        f("_openFlabellum", _openFlabellum);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject) {
            _window.SetSprite(_openWindow);
            Win(Origin);
        };
        ClickHappen += [this](SceneObject) { TurnUp(); };
        windowHome = _window.LocalPosition().x;
    }

    // A tap on the window that slides nowhere rattles it in its frame: it gives, so it might open.
    void OnUpdate(float) override {
        const bool pressed = _window.Get<SlideController>()->isSelected;
        if (std::exchange(windowPressed, pressed) && !pressed && !IsDecided()) {
            rattle.Start([this] { return _window.TweenLocalX(windowHome + 0.18f, 0.12f); });
        }
    }

    void TurnUp() {
        if (_num == 2) return;
        _flabellum.SetSprite(_openFlabellum.at(_num));
        winds.at(_num).Show();
        ShowOnly(speedButtons, ++_num);
        if (_num != 1) return;
        _froth.TweenAlpha(0, 1);
        _froth.TweenPosition({2.5f, -0.6f}, 1);
        _hand.TweenAngle(66.84f, 1);
    }

    SceneObject _window;
    SceneObject _flabellum;
    SceneObject _froth;
    SceneObject _hand;
    SceneObject speedButtons;
    std::vector<SceneObject> winds;
    Sprite _openWindow;
    std::vector<Sprite> _openFlabellum;
    int _num = 0;
    float windowHome = 0;
    bool windowPressed = false;
    Wobble rattle;
};

REGISTER_COMPONENT(Level100);

}  // namespace
