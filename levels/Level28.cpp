// Mum comes whenever she hears the TV. With tape over the speaker, the whole cartoon plays unnoticed.

#include <utility>

#include "interaction/LevelKit.h"
#include "interaction/TwoFrameFlip.h"

namespace {

// Plays a ten-second episode that mum may interrupt. Clicks toggle isPlay, and while it is set
// OnUpdate advances two clocks: playTime, the running total that wins at Episode, and momTime,
// which goes back to zero at each switch-off. Listen turns these into a look by mum, and from then
// on deadTime gives the player one second to switch off. A tape dropped near TargetPos sets
// isNoSound, and Listen is no longer called.
class Level28 final : public BaseLevel {
    static constexpr float Episode = 10;
    // The values go to ShowOnly as picture numbers, so their order matters.
    enum MomState { FirstLook, SecondLook, Caught, Away };

    void Bind(Fields& f) override {
        f("ProgressRoot", ProgressRoot);
        f("Girl", Girl);
        f("Mom", Mom);
        f("TVRoot", TVRoot);
        f("NoSound", NoSound);
        f("TargetPos", TargetPos);
        f("cartoon", cartoon);
        f("idleGirl", idleGirl);
        f("TargetDis", TargetDis);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.85f, .keepWidth = true}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { SwitchTv(); };
        DragHappen += [this](SceneObject dragged) { held = dragged; };
        StartRoutine(TwoFrameFlip(Girl.Child(0), Girl.Child(1), 0.5f));
    }

    void SwitchTv() {
        if (IsDecided()) return;
        isPlay = !isPlay;
        ChangeTv();
        if (isPlay) return;
        isDangerous = false;
        momTime = deadTime = 0;
        // Switched off at 8.8 seconds and on again at once, playTime passes 9 before this runs;
        // the check then keeps the Caught picture on screen.
        Invoke(0.5f, [this] {
            if (!isDangerous) ShowOnly(Mom, Away);
        });
    }

    void ChangeTv() const {
        ShowOnly(TVRoot, isPlay && !isNoSound ? 0 : 1);
        cartoon.SetActive(isPlay);
        Girl.SetActive(isPlay);
        idleGirl.SetActive(!isPlay);
    }

    void OnUpdate(float dt) override {
        if (IsDecided()) return;
        if (Input::PointerUp()) Drop(std::exchange(held, {}));
        if (isPlay) {
            playTime += dt;
            momTime += dt;
            ProgressRoot.SetScale({std::max(0.f, 1 - playTime / Episode), 1});
        }
        // Tape prevents new looks but does not end one under way: isDangerous stays set until the
        // TV goes off, so deadTime runs on.
        if (!isDangerous && !isNoSound) Listen();
        if (isDangerous) deadTime += dt;
        if (deadTime > 1) ChangeMom(Caught);
        if (playTime >= Episode) Win(Origin);
    }

    void Drop(SceneObject thing) {
        if (!thing || thing.Name() != "tape") return;
        if (Distance(Input::PointerPosition(), Camera::WorldToScreen(TargetPos.Position())) >= TargetDis) return;
        isNoSound = true;
        NoSound.Show();
        ChangeTv();
    }

    // Between 3 and 6 seconds of playTime no look starts. Past 9 she goes straight to Caught,
    // without the one-second warning.
    void Listen() {
        if (momTime > 1.2f && playTime < 3) ChangeMom(FirstLook);
        if (momTime > 1.2f && playTime > 6) ChangeMom(SecondLook);
        if (playTime > 9) ChangeMom(Caught);
    }

    void ChangeMom(MomState state) {
        isDangerous = true;
        ShowOnly(Mom, state);
        if (state == Caught) Fail(2, Mom.Position() + Vec2{-1, 0});
    }

    SceneObject ProgressRoot;
    SceneObject Girl;
    SceneObject Mom;
    SceneObject TVRoot;
    SceneObject NoSound;
    SceneObject TargetPos;
    SceneObject cartoon;
    SceneObject idleGirl;
    float TargetDis = 0;
    SceneObject held;
    float playTime = 0;
    float momTime = 0;   ///< Since the TV was switched on.
    float deadTime = 0;  ///< Since mum looked in.
    bool isPlay = false;
    bool isNoSound = false;
    bool isDangerous = false;
};

REGISTER_COMPONENT(Level28);

}  // namespace
