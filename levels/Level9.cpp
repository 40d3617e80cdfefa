// None of the vehicles in view is the fastest way home. The sports car waits beyond the right edge of the screen.
// Level59 and Level591 ask the same riddle again.

#include "core/ScreenManager.h"
#include "interaction/LevelKit.h"
#include "interaction/SlideSceneController.h"

namespace {

class Level9 : public BaseLevel {
protected:
    // On a tablet the street rises a little, so that its cars stand clear of the buttons in the corners below, and
    // scrolls further, so that the sports car's nose keeps clear of the hint button at the lower right.
    void OnCreate() override {
        ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = {1.2f, {0, 0.55f}}, .keepWidth = true, .reach = 2.f});
        if (ScreenManager::Instance->screenType == ScreenType::Wide)
            Object().Get<SlideSceneController>()->LeftLimt = -5.45f;
    }

private:
    void OnStart() override {
        ClickHappen += [this](SceneObject vehicle) { ClickEvent(vehicle); };
    }

    void ClickEvent(SceneObject vehicle) {
        const std::string& name = vehicle.Name();
        Log::Debug("{}", name);
        if (name == "Bike" || name == "Bicyle") Log::Debug("{}被点击了", name);
        if (name == "Bike" || name == "Plane" || name == "Bicyle" || name == "Car") ShowWrong(vehicle.Position());
        if (name == "Sun") RideHome(vehicle);
    }

    void RideHome(SceneObject sportsCar) {
        Log::Debug("Car被点击了 + 胜利");
        Win(sportsCar.Position());
        Object().Child("Girl").Hide();
        sportsCar.Child("Ride").Show();
        sportsCar.TweenLocalX(7, 1).SetRelative().SetEase(Ease::InQuad).SetDelay(0.7f);
    }
};

class Level59 final : public Level9 {};

/// Scrolls about equally far into the street on every screen shape.
class Level591 final : public Level9 {
    void OnCreate() override {
        Level9::OnCreate();
        const ScreenType shape = ScreenManager::Instance->screenType;
        const auto scroller = Object().Get<SlideSceneController>();
        scroller->LeftLimt = shape == ScreenType::Narrow ? -3.96f : shape == ScreenType::Wide ? -5.61f : -4.98f;
        scroller->RightLimit = 0;
    }
};

REGISTER_COMPONENT(Level9);
REGISTER_COMPONENT(Level59);
REGISTER_COMPONENT(Level591);

}  // namespace
