// The helicopter cannot hear her. The sheep chases the grass into the wall, and its horn makes a fine trumpet.

#include "interaction/GetBezierPath.h"
#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

// Leads from the grass to the horn to the win. Sliding the grass past x = 1.2 sends the sheep
// charging, the horn flies off and becomes draggable, and a contact with the girl claims the win
// and brings the helicopter in. Until then, taps hop the helicopter along its spots.
class Level82 final : public BaseLevel {
    static constexpr float FarScale = 0.4f;

    void Bind(Fields& f) override {
        f("_sheep", _sheep);
        f("_strikeSheep", _strikeSheep);
        f("_grass", _grass);
        f("_horn", _horn);
        f("_helicopter", _helicopter);
        f("dropPoints", dropPoints);
        f("blowing", blowing);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { HopHelicopter(); };
        SlideHappen += [this](SceneObject grass) { slide.Move(grass); };
        ColliderHappen += [this](SceneObject girl, SceneObject) {
            if (ClaimWin()) StartRoutine(WaitWin(girl));
        };
    }

    void OnUpdate(float) override {
        slide.Update();
        if (_moveOver || _grass.LocalPosition().x <= 1.2f) return;
        // Latched first, because the grass can stay past 1.2 and later frames would start the
        // charge again.
        _moveOver = true;
        StartRoutine(Charge());
    }

    Routine Charge() {
        co_await _sheep.TweenLocalX(1, 0.5f);
        _sheep.SetSprite(_strikeSheep);
        _horn.Show();
        _horn.TweenAngle(360, 1).SetRelative();
        co_await _horn.TweenLocalPath(GetBezierPath::setPath({1.431f, -2.28f}, {0.2f, -2.8f}, 1.1f), 1);
        // The path and the turn both last 1 second, so the horn has landed before it can be
        // dragged.
        Enable<DragController>(_horn, true);
    }

    // To and fro along the spots, turning at both ends.
    void HopHelicopter() {
        if (IsDecided()) return;
        _helicopter.SetPosition(dropPoints[dropPointsNum].Position());
        // With four spots the visits run 0, 1, 2, 3, 2, 1, 0. The direction changes at an end
        // before the step is taken, which keeps the index in range for two spots or more.
        if (dropPointsNum == 0 || dropPointsNum == std::ssize(dropPoints) - 1) {
            isBack = dropPointsNum > 0;
            _helicopter.SetScale({isBack ? -FarScale : FarScale, FarScale});
        }
        dropPointsNum += isBack ? -1 : 1;
    }

    Routine WaitWin(SceneObject girl) {
        Enable<DragController>(_horn, false);
        _horn.SetLocalPosition({0.628f, 0.482f});
        girl.SetSprite(blowing);
        _horn.Child("Notes").Show();
        co_await Wait(0.5f);
        // Not awaited, so it grows while it flies in; ClaimWin has already stopped taps from
        // moving it.
        _helicopter.TweenScale(1, 0.5f);
        co_await _helicopter.TweenLocalPosition({1.91f, 1.35f}, 0.5f);
        Win(Origin);
    }

    SceneObject _sheep, _grass, _horn, _helicopter;
    Sprite _strikeSheep, blowing;
    std::vector<SceneObject> dropPoints;
    SlideMove slide{.normalise = SlideMove::Normalise::ByHeight, .xLimits = Vec2{-1.41225f, 1.45f}};
    int dropPointsNum = 0;
    bool _moveOver = false;
    bool isBack = false;
};

REGISTER_COMPONENT(Level82);

}  // namespace
