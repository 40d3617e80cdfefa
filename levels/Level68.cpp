// No match can be moved to mend the equation. A finger held still in the middle turns it upside down, where it is
// true.

#include <utility>

#include "interaction/LevelKit.h"

namespace {

class Level68 final : public BaseLevel {
    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnUpdate(float dt) override {
        const float before = std::exchange(holdTime, 0);
        if (HasWon() || Input::Touches().empty()) return;
        const float height = Input::Touches()[0].position.y / Screen::Size().y;
        if (height <= 0.4f || height >= 0.6f) return;

        if (before > 1.5f && std::ranges::any_of(Matches(), [](const auto& match) { return match->isSelected; })) {
            return Log::Debug("shibai");
        }
        holdTime = before + dt;
        if (holdTime > 2.5f) Turn();
    }

    std::vector<Ref<DragController>> Matches() const { return Object().GetAll<DragController>(); }

    void Turn() {
        ClaimWin();
        for (const auto& match : Matches()) match->SetEnabled(false);
        Object().Child("Match").TweenAngle(180, 1).SetEase(Ease::OutExpo).OnComplete([this] { Win(Origin); });
    }

    float holdTime = 0;
};

REGISTER_COMPONENT(Level68);

}  // namespace
