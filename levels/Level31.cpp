// Opened twice, the curtain gets taped shut. The alarm clock jolts the drawer loose, the scissors in it cut the tape,
// and the third opening wakes her. The lighter only burns the curtain.

#include "interaction/LevelKit.h"

namespace {

// Counts the curtain's openings and seals it after the second, so that the desk has to be worked
// before the third. Each early opening runs ShutCurtainAgain, which closes the curtain and, the
// second time, disables its SlideController. Clicks go through RingClock and OpenDrawer to bring
// out shear, whose contacts with the seals lead Cut to enable that controller again. A contact by
// another tool goes to BurnCurtain and fails the level.
class Level31 final : public BaseLevel {
    // These enums index the sprite lists, so their order must match that of the bound sprites.
    enum CurtainPicture { Open, Closed, Burned };
    enum GirlPicture { Startled, Awake, Muffled };
    enum LighterPicture { Lit, Unlit };
    static constexpr int OpeningsBeforeTape = 2;

    void Bind(Fields& f) override {
        f("curtain", curtain);
        f("curtainSprites", curtainSprites);
        f("sunlight", sunlight);
        f("girl", girl);
        f("girlSprites", girlSprites);
        f("girlAnnoyed", girlAnnoyed);
        f("snore", snore);
        f("alarmClock", alarmClock);
        f("loud", loud);
        f("open", open);
        f("seals", seals);
        f("shear", shear);
        f("locker", locker);
        f("tanHao", tanHao);
        f("lighter", lighter);
        f("lighterSprite", lighterSprite);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject) { OpenCurtain(); };
        ClickHappen += [this](SceneObject clicked) { clicked == locker ? OpenDrawer() : RingClock(); };
        ColliderHappen += [this](SceneObject tool, SceneObject other) {
            LogContact(tool, other);
            tool == shear ? Cut(other) : BurnCurtain();
        };
        ColliderFinish += [this](SceneObject tool, SceneObject) {
            if (tool == lighter) lighter.SetSprite(lighterSprite[Unlit]);
        };
    }

    // The taped curtain only strains when it is pulled.
    void OnUpdate(float) override {
        // A disabled SlideController is what marks the curtain as taped. The strain check keeps a
        // second press from starting a new shake on top of a running one.
        if (Input::PointerDown() && PointsAt(curtain.Name()) && !curtain.Get<SlideController>()->IsEnabled() &&
            !strain.IsActive())
            strain = curtain.TweenShake({0.06f, 0}, 0.4f, 20);
    }

    void SetCurtain(CurtainPicture picture) const {
        curtain.SetSprite(curtainSprites[picture]);
        sunlight.SetActive(picture == Open);
    }

    void OpenCurtain() {
        // SetCurtain lights the sun for Open alone, so this also ignores pulls during the 2.5
        // seconds before the curtain shuts.
        if (IsDecided() || sunlight.IsActive()) return;
        SetCurtain(Open);
        if (CurrentNum < OpeningsBeforeTape) return StartRoutine(ShutCurtainAgain());
        girl.SetSprite(girlSprites[Awake]);
        Swap(snore, tanHao);
        Win(girl.Position());
    }

    Routine ShutCurtainAgain() {
        co_await Wait(1);
        Swap(girl, girlAnnoyed);
        co_await Wait(1.5f);
        // The lighter may have failed the level during the waits; going on would draw Closed over
        // the Burned picture.
        if (HasFailed()) co_return;
        Swap(girlAnnoyed, girl);
        SetCurtain(Closed);
        // The first opening makes this 1 and ends here; the second makes it 2 and goes on to the
        // tape.
        if (++CurrentNum < OpeningsBeforeTape) co_return;
        for (const SceneObject seal : seals) seal.Show();
        Enable<SlideController>(curtain, false);
    }

    void ShowDesk(SceneObject shown) const {
        for (const SceneObject desk : {alarmClock, loud, open}) desk.SetActive(desk == shown);
        shear.SetActive(shown == open);
    }

    void RingClock() {
        ShowDesk(loud);
        locker.Show();
        girl.SetSprite(girlSprites[Startled]);
        if (!ringing.IsPending()) ringing = After(1, [this] { Soundloud(); });
    }

    void Soundloud() {
        // The drawer may have been opened during the ring; it must then stay on view with the
        // shear, not give way to the clock.
        ShowDesk(isOpen ? open : alarmClock);
        if (!HasWon()) girl.SetSprite(girlSprites[Muffled]);
    }

    void OpenDrawer() {
        isOpen = true;
        ShowDesk(open);
        locker.Hide();
    }

    void Cut(SceneObject seal) {
        // A seal that is touched again while it shrinks must not count twice.
        Enable<Collider>(seal, false);
        // Counted when the shrinking ends, so the curtain stays locked until the last seal has
        // vanished.
        seal.TweenScale(0, 0.5f).OnComplete([this] {
            if (++shearNum == std::ssize(seals)) Enable<SlideController>(curtain, true);
        });
    }

    void BurnCurtain() {
        if (HasWon()) return;
        lighter.SetSprite(lighterSprite[Lit]);
        SetCurtain(Burned);
        for (const SceneObject seal : seals) seal.Hide();
        Fail(1, lighter.Position());
    }

    SceneObject curtain;
    std::vector<Sprite> curtainSprites;
    SceneObject sunlight;
    SceneObject girl;
    std::vector<Sprite> girlSprites;
    SceneObject girlAnnoyed;
    SceneObject snore;
    SceneObject alarmClock;
    SceneObject loud;
    SceneObject open;
    std::vector<SceneObject> seals;
    SceneObject shear;
    SceneObject locker;
    SceneObject tanHao;
    SceneObject lighter;
    std::vector<Sprite> lighterSprite;
    OneShotTimer ringing;
    Tween strain;
    int CurrentNum = 0;
    int shearNum = 0;
    bool isOpen = false;
};

REGISTER_COMPONENT(Level31);

}  // namespace
