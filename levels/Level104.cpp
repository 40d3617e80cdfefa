// Ice, glass and a curtain keep the cat from its fish. Each falls to one tool, and only in that order.

#include <utility>

#include "interaction/LevelKit.h"

namespace {

// Contacts only record a tool in `onBarrier`; letting go of the pointer starts the routine for it.
// Melt switches on the glass's collider and Smash the curtain's, so each routine opens the way for
// the next, and Cut ends with the win.
class Level104 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("hammer", hammer);
        f("scissor", scissor);
        f("iceWall", iceWall);
        f("glass", glass);
        f("curtain", curtain);
        f("debris", debris);
        f("fragmentation", fragmentation);
        f("fire", fire);
        f("shear", shear);
        f("eyelid", eyelid);
        f("loveEye", loveEye);
        f("cat", cat);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1, .keepWidth = true, .reach = 2.02f});
    }

    void OnStart() override {
        ColliderHappen += [this](SceneObject tool, SceneObject) { onBarrier = tool; };
        ColliderFinish += [this](SceneObject tool, SceneObject) {
            // Only the recorded tool may clear the record. If another tool leaves its barrier
            // after this one has arrived, the newer contact is kept.
            if (tool == onBarrier) onBarrier = {};
        };
        InvokeRepeating(0, 0.35f, [this] { eyelid.SetActive(!eyelid.IsActiveSelf()); });
    }

    void OnUpdate(float) override {
        if (!Input::PointerUp() || !onBarrier) return;
        // Taking the tool out of the record makes one release start one routine, even if the
        // overlap goes on.
        const SceneObject tool = std::exchange(onBarrier, {});
        StartRoutine(tool == hammer ? Smash() : tool == scissor ? Cut() : Melt());
    }

    Routine Melt() {
        Enable<Collider>(iceWall, false);
        iceWall.TweenScaleY(0.15f, 3.6f).SetEase(Ease::InQuad);
        // 18 pictures of 0.2 s last 3.6 s, as long as the ice takes to shrink, so the fire goes
        // out just as the ice is gone.
        for (int frame = 0; frame < 18; ++frame) {
            ShowOnly(fire, frame % 3);
            co_await Wait(0.2f);
        }
        Enable<Collider>(glass, true);
        // Stops the blinking before the eyelid is hidden, or the next toggle would show it again.
        CancelInvoke();
        for (const SceneObject gone : {iceWall, fire, eyelid}) gone.Hide();
        loveEye.Show();
        loveEye.TweenScale(1.2f, 0.35f).SetLoops(Forever, LoopType::Yoyo);
    }

    Routine Smash() {
        // `startPos` is in world space, while the way back is tweened in the parent's space.
        const Vec2 hammerPos = hammer.Parent().ToLocal(hammer.Get<DragController>()->startPos);
        Enable<DragController>(hammer, false);
        Enable<Collider>(glass, false);
        hammer.TweenScale(2, 1);
        co_await hammer.TweenLocalPosition({-3.48f, -6.35f}, 1);
        for (int blow = 1; blow <= 3; ++blow) {
            co_await hammer.TweenAngle(55, 0.5f);
            // Blows 1 and 2 show the crack at sizes 0.5 and 1; blow 3 breaks the glass.
            blow < 3 ? Crack(0.5f * static_cast<float>(blow)) : Shatter();
            co_await hammer.TweenAngle(0, 0.5f);
        }
        hammer.TweenScale(1, 1);
        co_await hammer.TweenLocalPosition(hammerPos, 1);
        Enable<Collider>(curtain, true);
        // The last swing back and the return take 1.5 s, so the shards have finished their fall of
        // 1 s before they are hidden.
        debris.Hide();
        Enable<DragController>(hammer, true);
    }

    void Crack(float size) const {
        fragmentation.SetPosition(hammer.Child(0).Position());
        fragmentation.SetScale(size);
        fragmentation.Show();
    }

    void Shatter() const {
        fragmentation.Hide();
        Swap(glass, debris);
        for (const SceneObject shard : debris.Children()) shard.TweenLocalY(-10, 1).SetEase(Ease::InQuad);
    }

    Routine Cut() {
        Enable<Collider>(curtain, false);
        // Moved home before it is hidden, so that it reappears there after the cut.
        scissor.SetPosition(scissor.Get<DragController>()->startPos);
        Swap(scissor, shear);
        curtain.Child(0).Show();
        co_await shear.TweenLocalX(6, 3.5f).SetEase(Ease::InOutQuart);
        Swap(shear, scissor);
        curtain.Hide();
        loveEye.Hide();
        cat.TweenLocalX(0.8f, 2);
        co_await Wait(2.5f);
        Win(Origin);
    }

    SceneObject hammer;
    SceneObject scissor;
    SceneObject iceWall;
    SceneObject glass;
    SceneObject curtain;
    SceneObject debris;
    SceneObject fragmentation;
    SceneObject fire;
    SceneObject shear;
    SceneObject eyelid;
    SceneObject loveEye;
    SceneObject cat;
    SceneObject onBarrier;  ///< The tool that overlaps its own barrier.
};

REGISTER_COMPONENT(Level104);

}  // namespace
