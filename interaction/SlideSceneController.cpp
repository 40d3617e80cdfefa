/*
 * Scrolls the scene after the finger, within limits, when the press began off any controller.
 */
#include "interaction/SlideSceneController.h"

#include "engine/scene/Templates.h"
#include "interaction/Controllers.h"
#include "interaction/PointRaycast.h"

REGISTER_COMPONENT(SlideSceneController);

void SlideSceneController::Bind(Fields& f) {
    f("LeftLimt", LeftLimt);
    f("RightLimit", RightLimit);
}

void SlideSceneController::OnUpdate(float dt) {
    // Must run before Scroll: it puts the reference under a new press, so the first lead is zero
    // and the scene does not jump.
    slide.Update();
    if (Input::PointerDown()) {
        const SceneObject hit = PointRaycast();
        // Decided at the press and kept until release, whatever the finger crosses later.
        isClick = !hit || !hit.Get<BaseController>();
    }
    if (!Input::PointerHeld()) isClick = false;
    if (isClick) Scroll(dt);
}

void SlideSceneController::Scroll(float dt) {
    const SceneObject scene = Object();
    // Taken before the move, so the homes shift by what is left of it after the clamp.
    const Vec2 before = scene.Position();
    scene.Translate(slide.TakeLead() * Vec2{750 / Screen::Size().x, 1.f / 1334} * dt);
    scene.SetLocalX(glm::clamp(scene.LocalPosition().x, LeftLimt, RightLimit));
    // Homes are world points, so they have to travel with the scene.
    for (const auto& drag : scene.GetAll<DragController>()) drag->startPos += scene.Position() - before;
}
