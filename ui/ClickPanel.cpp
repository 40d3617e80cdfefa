/*
 * Shows where the player presses. In finger mode one picture follows the first touch until it
 * ends; otherwise a press takes the next ring from a fixed pool, which grows and fades by tween.
 * Further touches are ignored.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "interaction/GetUIPos.h"
#include "ui/UIPanel.h"

namespace {

/// Answers every press with a fading circle, or with a finger that follows the pointer.
class ClickPanel final : public UIPanel {
    void Bind(Fields& f) override {
        f("isFinger", isFinger);
        f("Finger", Finger);
    }

    void InitCached() override {
        // The last child is left out of the pool, and the others must be named Circle0, Circle1
        // and so on without a gap.
        for (int i = 0; i < Object().ChildCount() - 1; ++i) circle.push_back(GetGameObject(fmt::format("Circle{}", i)));
    }

    void OnUpdate(float) override {
        const auto touches = Input::AllTouches();
        if (touches.empty()) return;
        const Vec2 at = GetUIPos::ScreenToCanvas(touches[0].position);
        if (isFinger) {
            Finger.SetActive(touches[0].phase != TouchPhase::Ended);
            Finger.SetAnchoredPosition(at + Vec2{38, -41});
        } else if (touches[0].phase == TouchPhase::Began) {
            ShowCircle(circle.at(currentIndex), at);
            // Taking the rings in turn lets quick presses overlap: with three rings, the fourth
            // press reuses the first.
            currentIndex = (currentIndex + 1) % circle.size();
        }
    }

    static void ShowCircle(SceneObject ring, Vec2 at) {
        // A reused ring may still be fading, and that fade's end would hide it in the middle of
        // its new run.
        ring.StopTweens();
        ring.SetAnchoredPosition(at);
        ring.Show();
        ring.SetScale(0.5f);
        ring.TweenScale(1, 0.8f);
        ring.SetColor({0.5f, 0.5f, 0.5f, 0.45f});
        ring.TweenAlpha(0, 0.8f).OnComplete([ring] { ring.Hide(); });
    }

    bool isFinger = false;
    SceneObject Finger;
    std::vector<SceneObject> circle;
    std::size_t currentIndex = 0;
};

REGISTER_COMPONENT(ClickPanel);

}  // namespace
