// Nobody is home, and the key is hidden in the vase. The hammer gets it out.

#include "interaction/LevelKit.h"

namespace {

// The win takes two stages. The hammer's contact with the vase arms Swing, which frees the key
// through DropKey; a later contact that is not the hammer's claims the win and runs UseKey.
class Level10 final : public BaseLevel {
    static constexpr Vec2 KeyInHand{0.694f, 0.638f};
    static constexpr Vec2 KeyInLock{0.208f, 0.358f};
    // Where she holds it once the door is open: at her chest, below the tick at the lock.
    static constexpr Vec2 KeyHeld{0.748f, -0.198f};

    void Bind(Fields& f) override {
        f("first", first);
        f("second", second);
        f("vase", vase);
        f("hammer", hammer);
        f("girlSprite", girlSprite);
        f("key", key);
        f("girl", girl);
        f("door", door);
    }

    void OnCreate() override {
        Swap(second, first);
        ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f});
    }

    void OnStart() override {
        ColliderHappen += [this](SceneObject one, SceneObject two) {
            LogContact(one, two);
            HammerToVase(one);
        };
        ClickHappen += [this](SceneObject thing) { StartRoutine(Rattle(thing.Child(0))); };
    }

    void OnUpdate(float) override {
        if (Input::PointerDown() && PointsAt(hammer.Name())) Log::Debug("按下");
        // Contact alone is not enough. The flag stays set until a swing starts, so a hammer that
        // touched at a distance of 1.3 swings later, once it comes nearer than 1.
        if (isTriggerVase && Distance(hammer.Position(), vase.Position()) < 1) StartRoutine(Swing());
    }

    void HammerToVase(SceneObject one) {
        if (one == hammer) {
            isTriggerVase = true;
        } else if (ClaimWin()) {
            StartRoutine(UseKey(one == girl ? KeyInHand : KeyInLock));
        }
    }

    static Routine Rattle(SceneObject picture) {
        // Four moves of 0.05 s take 0.2 s and end at local x 0, so the picture must rest at 0
        // within its parent.
        for (const float x : {0.04f, -0.04f, 0.02f, 0.f}) co_await picture.TweenLocalX(x, 0.05f);
    }

    Routine Swing() {
        Log::Debug("松开");
        // Cleared before the first wait, or OnUpdate would start another swing in the next frame,
        // with the hammer still near the vase.
        isTriggerVase = false;
        Enable<Collider>(hammer, false);
        Enable<DragController>(hammer, false);
        const float lying = hammer.Angle();
        hammer.TweenAngle(-25, 0.2f);
        co_await hammer.TweenPosition(vase.Position(), 0.2f);
        co_await hammer.TweenAngle(37, 0.12f);
        co_await hammer.TweenAngle(0, 0.08f);
        Swap(first, second);
        DropKey();

        Log::Debug("返回");
        hammer.TweenAngle(lying, 0.4f);
        Enable<Collider>(hammer, true);
        Enable<DragController>(hammer, true);
        hammer.Get<DragController>()->BackToStartPos();
    }

    void DropKey() {
        // The key's place in the scene is where it will land, so it is read before the key is
        // moved up to the vase.
        const Vec2 ground = key.LocalPosition();
        key.Show();
        key.SetPosition(vase.Position());
        key.TweenLocalPosition(ground, 0.35f).SetEase(Ease::OutBounce).OnComplete([this] {
            Enable<DragController>(key, true);
        });
    }

    Routine UseKey(Vec2 place) {
        girl.SetSprite(girlSprite);
        key.SetTag("Untagged");
        Enable<DragController>(key, false);
        // `place` is local to the key's parent. The key is moved before Win is called, so Win gets
        // its new world position and not the spot where it was dropped.
        key.SetLocalPosition(place);
        Win(key.Position());
        co_await Wait(0.5f);
        ShowOnly(door, 1);
        key.TweenLocalPosition(KeyHeld, 0.2f);
    }

    SceneObject first;
    SceneObject second;
    SceneObject vase;
    SceneObject hammer;
    Sprite girlSprite;
    SceneObject key;
    SceneObject girl;
    SceneObject door;
    bool isTriggerVase = false;
};

REGISTER_COMPONENT(Level10);

}  // namespace
