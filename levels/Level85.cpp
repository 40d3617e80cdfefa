// She wants to dance ballet and owns nothing but trousers. Draw her a tutu.

#include <array>
#include <bitset>

#include "interaction/Draw.h"
#include "interaction/LevelKit.h"

namespace {

/// The two halves of the tutu's place, each followed by its middle band. They are in the level's own units, so that
/// they stay on her on every screen shape.
constexpr std::array<Rect, 4> Zones{{
    {{-2.132f, -1.442f}, {-1.401f, 0.103f}},
    {{-2.132f, -0.784f}, {-1.401f, -0.129f}},
    {{-1.401f, -1.442f}, {-0.431f, 0.103f}},
    {{-1.401f, -0.784f}, {-0.431f, -0.129f}},
}};

class Level85 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("girl_Sad", girl_Sad);
        f("girl_Happy", girl_Happy);
        f("skirt", skirt);
        f("draw", draw);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.2f}); }

    void OnStart() override {
        ColliderHappen += [](SceneObject, SceneObject) { ShowWrong(Origin); };
        DragHappen += [this](SceneObject) {
            isDrag = true;
            draw.Hide();
        };
    }

    void OnUpdate(float) override {
        if (HasWon()) return;
        if (Input::PointerHeld() && !isDrag) CountZone(Object().ToLocal(Input::PointerWorld()));
        if (Input::PointerUp()) JudgeStroke();
    }

    void CountZone(Vec2 pos) {
        for (std::size_t zone = 0; zone < Zones.size(); ++zone) {
            if (crossed[zone] || !Zones[zone].Contains(pos)) continue;
            crossed.set(zone);
            Log::Debug("{}", crossed.count());
            return;
        }
    }

    void JudgeStroke() {
        isDrag = false;
        draw.Show();
        Draw::ClearAll();
        if (crossed.count() >= 3) Correct();
        crossed.reset();
    }

    void Correct() {
        Enable<Draw>(draw, false);
        Swap(girl_Sad, girl_Happy);
        skirt.Show();
        Win(Origin);
    }

    SceneObject girl_Sad;
    SceneObject girl_Happy;
    SceneObject skirt;
    SceneObject draw;
    std::bitset<Zones.size()> crossed;
    bool isDrag = false;
};

REGISTER_COMPONENT(Level85);

}  // namespace
