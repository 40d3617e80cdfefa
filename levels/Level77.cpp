// Only a mosquito will wake her: let it in at the door, shoo it onto her head, and then leave it alone.

#include "interaction/LevelKit.h"
#include "interaction/TwoFrameFlip.h"

namespace {

// Wakes her once the mosquito has stayed on her for three unbroken seconds. Opening the door shows
// the mosquito, taps move it round the drop points, and its contact with the girl swaps her
// between sleeping and fidgeting. The physics step runs the countdown from that state, and a win
// blocks taps and contacts from changing it afterwards.
class Level77 final : public BaseLevel {
    static constexpr float FidgetTime = 3;

    void Bind(Fields& f) override {
        f("window_Open", window_Open);
        f("door_Open", door_Open);
        f("mosquito", mosquito);
        f("mosquito_1", mosquito_1);
        f("mosquito_2", mosquito_2);
        f("dropPoints", dropPoints);
        f("girl_Sleep", girl_Sleep);
        f("girl_Fidget", girl_Fidget);
        f("girl_Awake", girl_Awake);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f, .keepWidth = true}); }

    void OnStart() override {
        SlideHappen +=
            [this](SceneObject slid) { slid.Name() == "Door_Close" ? OpenDoor(slid) : Swap(slid, window_Open); };
        ClickHappen += [this](SceneObject) {
            if (!HasWon()) Hop();
        };
        ColliderHappen += [this](SceneObject girl, SceneObject) {
            if (girl == girl_Sleep) SetFidget(true);
        };
        // A contact starts on girl_Sleep but ends on girl_Fidget, since SetFidget hides the one
        // and shows the other; an end reported for girl_Sleep is ignored.
        ColliderFinish += [this](SceneObject girl, SceneObject) {
            if (girl == girl_Fidget) SetFidget(false);
        };
    }

    void OnPhysicsStep(float dt) override {
        if (HasWon()) return;
        // A break refills the full 3 seconds, so two stays of 2 seconds do not add up.
        fidgetTime = isFidget ? fidgetTime - dt : FidgetTime;
        if (fidgetTime <= 0) Correct();
    }

    void OpenDoor(SceneObject door) {
        Swap(door, door_Open);
        mosquito.Show();
        StartRoutine(TwoFrameFlip(mosquito_1, mosquito_2, 0.3f));
    }

    void Hop() {
        mosquito.SetPosition(dropPoints.at(dropPointsNum).Position());
        dropPointsNum = (dropPointsNum + 1) % dropPoints.size();
    }

    void SetFidget(bool fidget) {
        if (HasWon()) return;
        isFidget = fidget;
        girl_Sleep.SetActive(!fidget);
        girl_Fidget.SetActive(fidget);
    }

    void Correct() {
        Swap(girl_Fidget, girl_Awake);
        StopAllRoutines();
        // The tick and the mosquito both keep clear of her face as she sits up.
        Win(mosquito.ToWorld({1.3f, 0.4f}));
        mosquito.TweenLocalPosition({0.2f, 1.3f}, 0.4f).SetRelative();
    }

    SceneObject window_Open, door_Open, mosquito, mosquito_1, mosquito_2;
    SceneObject girl_Sleep, girl_Fidget, girl_Awake;
    std::vector<SceneObject> dropPoints;
    // Starts at 1, so the first tap goes to the second drop point; the first one comes up after
    // the list wraps.
    size_t dropPointsNum = 1;
    float fidgetTime = FidgetTime;
    bool isFidget = false;
};

REGISTER_COMPONENT(Level77);

}  // namespace
