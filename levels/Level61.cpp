// Three sleepy zombies follow the girl wherever she is dragged. They must be led into the well in their order.

#include "core/StateManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "interaction/LevelKit.h"

namespace {

// Moves each zombie towards the girl on every frame and loses when one reaches her or she is over
// the well herself. Collisions keep the list of what touches her and report what falls in. The win
// needs three falls in the order of the zombies list.
class Level61 final : public BaseLevel {
    /// In the level's own units, as the well scales with it.
    static inline const Rect Well{{-0.395f, 0.774f}, {0.946f, 1.258f}};

    void Bind(Fields& f) override {
        f("girl", girl);
        f("girl_Happy", girl_Happy);
        f("hole", hole);
        f("zombies", zombies);
        f("followSpeed", followSpeed);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            // What meets the hole is a child of the zombie, and the list holds the parent.
            if (own == hole) return FallIn(other.Parent());
            touching.push_back(other);
        };
        ColliderFinish += [this](SceneObject, SceneObject other) { std::erase(touching, other); };
    }

    void OnUpdate(float dt) override {
        if (!StateManager::IsPlaying() || IsDecided()) return;
        const Vec2 prey = girl.Position();
        for (const SceneObject zombie : zombies) {
            const Vec2 at = MoveTowards(zombie.Position(), prey, followSpeed * dt);
            zombie.SetPosition(at);
            // Whoever stands lower on the screen is drawn in front.
            zombie.SetSortingOrder(at.y < prey.y ? 1 : -1);
            zombie.SetFlipX(at.x > prey.x);
        }
        for (const SceneObject zombie : touching) {
            // Touching is not enough: their heights must also differ by less than 0.5, so one well
            // behind her does no harm.
            if (zombie.IsActive() && std::abs(zombie.Position().y - prey.y) < 0.5f) Lose(prey);
        }
        if (Well.Contains(girl.LocalPosition())) {
            girl.Hide();
            Lose(prey);
        }
    }

    void FallIn(SceneObject zombie) {
        const auto index = static_cast<int>(std::ranges::find(zombies, zombie) - zombies.begin());
        // Keeps a sinking zombie from falling in again or catching her.
        for (const auto& collider : zombie.GetAll<Collider>()) collider->SetEnabled(false);
        StartRoutine(Splash(zombie, hole.Child(index)));
        // The count of fallen zombies is also the index due next: after one fall it is 1, so index
        // 2 loses.
        if (index != dieZombieNum) return Lose(Origin);
        // A third fall after the level is already lost must not win it.
        if (++dieZombieNum < 3 || IsDecided()) return;
        Enable<DragController>(girl, false);
        Enable<SpriteRenderer>(girl, false);
        girl_Happy.Show();
        Win(girl.Position());
    }

    static Routine Splash(SceneObject zombie, SceneObject splash) {
        co_await zombie.TweenScale(0, 0.2f);
        Swap(zombie, splash);
        co_await splash.TweenLocalY(1, 0.3f);
        splash.Hide();
    }

    void Lose(Vec2 at) {
        Enable<DragController>(girl, false);
        Fail(1, at);
    }

    SceneObject girl;
    SceneObject girl_Happy;
    SceneObject hole;
    std::vector<SceneObject> zombies;
    float followSpeed = 0;
    std::vector<SceneObject> touching;
    int dieZombieNum = 0;
};

REGISTER_COMPONENT(Level61);

}  // namespace
