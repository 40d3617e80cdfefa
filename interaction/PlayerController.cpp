/*
 * Turns new presses into selections while the game is playing: it casts a ray at the touch and
 * selects the controllers on the object hit. MultiFinger chooses between following one pointer and
 * following up to two touches, and active controllers are told of it on creation.
 */
#include "core/StateManager.h"
#include "engine/scene/Templates.h"
#include "interaction/BaseController.h"
#include "interaction/PointRaycast.h"

namespace {

/// The dispatcher: selects the controller under each new press.
class PlayerController final : public Component {
    void Bind(Fields& f) override { f("MultiFinger", MultiFinger); }
    int UpdatePriority() const override { return -2; }

    void OnCreate() override {
        Input::SetMultiTouch(MultiFinger);
        for (const auto& controller : Object().GetAll<BaseController>()) {
            if (controller->Object().IsActive()) controller->isMultiFinger = MultiFinger;
        }
    }

    void OnUpdate(float) override {
        if (!StateManager::IsPlaying()) return;
        const auto touches = Input::Touches();
        if (!MultiFinger) {
            if (Input::PointerDown()) RayCheck(Input::PointerPosition(), 0);
        } else if (touches.size() == 1) {
            // When one of two fingers lifts, the one that stays is selected again as finger 0,
            // although its touch did not just begin.
            if (isLastMulti || touches[0].phase == TouchPhase::Began) RayCheck(touches[0].position, 0);
            isLastMulti = false;
        } else if (touches.size() >= 2 && !isLastMulti) {
            RayCheck(touches[0].position, 0);
            RayCheck(touches[1].position, 1);
            // Keeps a pair from being selected again on each frame it is held.
            isLastMulti = true;
        }
    }

    static void RayCheck(Vec2 pixels, int finger) {
        const SceneObject hit = PointRaycast(pixels);
        if (!hit) return;
        for (const auto& component : hit.Components()) {
            auto* controller = dynamic_cast<BaseController*>(component.get());
            // An object may carry several controllers; those that are enabled and share its tag
            // are all selected.
            if (controller && controller->IsEnabled() && hit.Tag() == controller->Tag()) controller->Select(finger);
        }
    }

    bool MultiFinger = false;
    bool isLastMulti = false;
};

REGISTER_COMPONENT(PlayerController);

}  // namespace
