// She will not put the game down. The router is further along the room, behind the plant, and its plug can be pulled.

#include "core/ScreenManager.h"
#include "interaction/LevelKit.h"
#include "interaction/SlideSceneController.h"

namespace {

class Level74 final : public BaseLevel {
    static constexpr float RouterX = 4.6f;      ///< In the room.
    static constexpr float RouterAtEnd = 0.2f;  ///< On the screen, at the end of the scroll.

    void Bind(Fields& f) override {
        f("_ElectricWire", _ElectricWire);
        f("_player", _player);
        f("_router", _router);
        f("_closerouterSprite", _closerouterSprite);
        f("_winSprite", _winSprite);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1});
        // The smaller room scrolls less, so that the router stops near the middle, as on the other phones, and the
        // plant can be drawn off it to either side however narrow the phone.
        if (ScreenManager::Instance->screenType == ScreenType::Narrow) {
            Object().Get<SlideSceneController>()->LeftLimt = RouterAtEnd - RouterX * Object().Scale().x;
        }
    }

    void OnStart() override {
        ColliderFinish += [this](SceneObject, SceneObject) { isResist = false; };
        ClickHappen += [this](SceneObject) {
            if (!isResist && ClaimWin()) StartRoutine(Unplug());
        };
    }

    Routine Unplug() {
        co_await _ElectricWire.TweenAngle(-90, 0.5f);
        _router.SetSprite(_closerouterSprite);
        _player.SetSprite(_winSprite);
        // Back to the girl, to see what came of it, before the tick: it keeps to its place in the room, and would
        // leave with the router.
        co_await Object().TweenLocalX(0, 0.8f).SetDelay(0.2f);
        Win(Origin);
    }

    SceneObject _ElectricWire;
    SceneObject _player;
    SceneObject _router;
    Sprite _closerouterSprite;
    Sprite _winSprite;
    bool isResist = true;
};

REGISTER_COMPONENT(Level74);

}  // namespace
