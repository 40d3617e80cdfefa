// Bedtime: she drops off after five rocks of her chair, but not while the TV is on. The mosquito has no part in it.

#include "interaction/LevelKit.h"

namespace {

// Counts rocks of the chair, notes whether the TV is off, and wins when both conditions hold. They
// are gathered by separate events and tested together in OnUpdate, so their order is free: five
// rocks made with the TV on still count, and switching it off then wins on the next update.
class Level76 final : public BaseLevel {
    static constexpr int Rocks = 5;
    static constexpr float SwingPixels = 30;

    void Bind(Fields& f) override {
        f("_closeTv", _closeTv);
        f("_player", _player);
        f("_drowsyPlayer", _drowsyPlayer);
        f("_sleepPlayer", _sleepPlayer);
        f("dropPoints", dropPoints);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) { tapped.Name() == "Mosquito" ? Hop(tapped) : SwitchTvOff(); };
        SlideHappen += [this](SceneObject chair) {
            const float swing = Input::PointerPosition().x - startPos.x;
            // A swing of 31 pixels to the right turns the chair to -15 degrees, one to the left to
            // 15; sliding during a rock is ignored.
            if (!_isRote && std::abs(swing) > SwingPixels) StartRoutine(Rock(chair, swing > 0 ? -15 : 15));
        };
    }

    void OnUpdate(float) override {
        if (Input::PointerDown()) startPos = Input::PointerPosition();
        if (_num < Rocks || !_isCloseTV || IsDecided()) return;
        _player.SetSprite(_sleepPlayer);
        Win(_player.Position());
    }

    Routine Rock(SceneObject chair, float angle) {
        _isRote = true;
        co_await chair.TweenAngle(angle, 0.5f);
        _isRote = false;
        // The next swing is measured from here, or the distance already covered could start
        // another rock at once.
        startPos = Input::PointerPosition();
        ++_num;
    }

    void SwitchTvOff() {
        if (_isCloseTV) return;
        _isCloseTV = true;
        _closeTv.Show();
        _player.SetSprite(_drowsyPlayer);
    }

    void Hop(SceneObject mosquito) {
        mosquito.SetPosition(dropPoints.at(dropPointsNum).Position());
        dropPointsNum = (dropPointsNum + 1) % dropPoints.size();
    }

    SceneObject _closeTv, _player;
    Sprite _drowsyPlayer, _sleepPlayer;
    std::vector<SceneObject> dropPoints;
    size_t dropPointsNum = 0;
    Vec2 startPos{};
    bool _isRote = false;
    bool _isCloseTV = false;
    int _num = 0;
};

REGISTER_COMPONENT(Level76);

}  // namespace
