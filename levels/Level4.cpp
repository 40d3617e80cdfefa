// The boy runs twice as fast as the girl, however hard she is tapped on. The traffic light, dropped on him, stops him.
// In Level04 that stops the whole race, and she has a head start to be tapped home instead.

#include "interaction/LevelKit.h"

namespace {

// Holds what both races share: the tapping, the running pictures, the traffic light and the
// contacts that decide the result. OnUpdate does the work each frame, and leaves the runners' own
// movement to Run, which a subclass supplies. IsOver stops all of it, and a subclass may widen
// that test. KnockOut sets isBoyDead, which the subclasses read to decide who still moves.
class Race : public BaseLevel {
protected:
    static constexpr Vec2 girlTargetPos{-0.39f, 3.05f};
    static constexpr Vec2 boyTargetPos{0.24f, 3.24f};

    virtual bool IsOver() const { return IsDecided(); }
    virtual void Run(float dt) = 0;

    SceneObject girl;
    SceneObject boy;
    bool isBoyDead = false;

private:
    void Bind(Fields& f) override {
        f("tapToStart", tapToStart);
        f("girl", girl);
        f("boy", boy);
        f("girlSprites", girlSprites);
        f("boySprites", boySprites);
        f("annoyed", annoyed);
        f("yanWu", yanWu);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = 1, .narrow = 0.95f, .wide = 1.2f, .keepWidth = true, .reach = 2.05f});
    }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            LogContact(own, other);
            if (own == girl) return Win(girl.Position());
            if (own == boy) return Fail(1.3f, boy.Position());
            // Any own object that is neither runner is taken to be the traffic light.
            KnockOut(own);
        };
    }

    void KnockOut(SceneObject trafficLight) {
        trafficLight.SetTag("Untagged");
        Enable<DragController>(trafficLight, false);
        // From here OnUpdate leaves his picture alone; otherwise it would replace picture 2 with a
        // running one on the next frame.
        isBoyDead = true;
        boy.SetSprite(boySprites.at(2));
        annoyed.Show();
    }

    void OnUpdate(float dt) override {
        if (IsOver()) return;
        if (Input::PointerDown()) {
            Swap(tapToStart, yanWu);
            Invoke(0.5f, [this] { yanWu.Hide(); });
            // Each press gains her up to 0.05 units, on top of what Run gives her.
            girl.SetPosition(MoveTowards(girl.Position(), girlTargetPos, 0.05f));
        }
        // Alternates 0 and 1, one period each: at 1 second with a period of 0.32, the quotient
        // 3.125 is cut to 3, which gives 1.
        const auto frame = [](float period) { return static_cast<int>(GameTime() / period) % 2; };
        girl.SetSprite(girlSprites.at(frame(0.32f)));
        if (!isBoyDead) boy.SetSprite(boySprites.at(frame(0.28f)));
        // Nobody runs until the first press has hidden the prompt.
        if (!tapToStart.IsActive()) Run(dt);
    }

    SceneObject tapToStart;
    SceneObject annoyed;
    SceneObject yanWu;  ///< Her puff of dust.
    std::vector<Sprite> girlSprites;
    std::vector<Sprite> boySprites;
};

// Both run at a steady speed, shrinking by 0.03 a second as they go; the knocked-out boy stays
// put.
class Level4 final : public Race {
    void Run(float dt) override {
        if (!isBoyDead) Advance(boy, boyTargetPos, 0.9f, dt);
        Advance(girl, girlTargetPos, 0.4f, dt);
    }

    static void Advance(SceneObject runner, Vec2 target, float speed, float dt) {
        runner.SetScale(runner.Scale() - 0.03f * dt);
        runner.SetPosition(MoveTowards(runner.Position(), target, speed * dt));
    }
};

class Level04 final : public Race {
    // OnUpdate returns before it reads presses, so once the boy is down tapping does not move her
    // either.
    bool IsOver() const override { return IsDecided() || isBoyDead; }

    void Run(float dt) override {
        Log::Debug("3");
        // Covers a share of the remaining gap, about a tenth a second, so she slows as she nears
        // the target.
        girl.SetPosition(Lerp(girl.Position(), girlTargetPos, 0.1f * dt));
        boy.SetPosition(Lerp(boy.Position(), boyTargetPos, 0.3f * dt));
    }
};

REGISTER_COMPONENT(Level4);
REGISTER_COMPONENT(Level04);

}  // namespace
