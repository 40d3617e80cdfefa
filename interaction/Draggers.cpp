// Components that follow the pointer by themselves: no dispatcher, no level events, and in any game state.

#include "engine/physics/RigidBody.h"
#include "engine/scene/Templates.h"
#include "interaction/Controllers.h"
#include "interaction/GetUIPos.h"
#include "interaction/PointRaycast.h"

namespace {

/// Slides up and down between two local heights, which it may pass by one frame's step.
class TreeS final : public Component {
    void Bind(Fields& f) override {
        f("downLimt", downLimt);
        f("upLimit", upLimit);
    }

    void OnUpdate(float dt) override {
        const SceneObject tree = Object();
        if (Input::PointerDown() && PointsAt(tree.Name())) {
            lastPos = Input::PointerPosition();
            isClick = true;
        }
        if (!Input::PointerHeld()) isClick = false;
        if (!isClick) return;

        const float rise = (Input::PointerPosition().y - lastPos.y) * 1334 / Screen::Size().x;
        if ((rise > 1 && isCanUp) || (rise < -1 && isCanDown)) tree.SetLocalY(tree.LocalPosition().y + rise * dt);
        isCanUp = tree.LocalPosition().y < upLimit;
        isCanDown = tree.LocalPosition().y > downLimt;
        lastPos = Input::PointerPosition();
    }

    float downLimt = 0;
    float upLimit = 0;
    bool isCanUp = false;
    bool isCanDown = false;
    bool isClick = false;
    Vec2 lastPos{};
};

/// Sits under a finger for as long as that stays on it, and jumps home on any release.
class MoveLimit final : public Component {
    void OnStart() override { startPos = Object().Position(); }

    void OnUpdate(float) override {
        if (Input::PointerUp()) {
            Object().SetPosition(startPos);
        } else if (Input::PointerHeld() && PointsAt(Object().Name())) {
            Object().SetPosition(Input::PointerWorld());
        }
    }

    Vec2 startPos{};
};

/// A knob that follows a held finger sideways, between two world limits.
class SliderLimit final : public Component {
    void Bind(Fields& f) override {
        f("leftLimit", leftLimit);
        f("rightLimit", rightLimit);
    }

    void OnUpdate(float) override {
        if (Input::PointerHeld()) Object().SetX(glm::clamp(Input::PointerWorld().x, leftLimit, rightLimit));
    }

    float leftLimit = 0;
    float rightLimit = 0;
};

/// Selects the drag controller under a press that hits one thing only.
class MySelfDrag final : public Component {
    void OnUpdate(float) override {
        if (!Input::PointerDown()) return;
        const auto hits = PickAll(Input::PointerWorld());
        if (hits.size() != 1) return;
        if (const auto drag = hits.front().Get<DragController>()) drag->Select(0);
    }
};

/// Pulls its rigid body after a finger, which loses it by getting out of reach.
class RigidbodyDragController : public Component {
    virtual float Reach() const { return 1; }

    void OnPointerDrag(Pointer& pointer) override {
        const Vec2 finger = Camera::ScreenToWorld(pointer.position);
        if (Distance(finger, Object().Position()) < Reach()) Object().Get<RigidBody>()->MovePosition(finger);
    }
};

/// The same on a shorter leash.
class PlayerCollision final : public RigidbodyDragController {
    float Reach() const override { return 0.5f; }
};

enum class DragDirection { XY, XZ };

/// Is dragged freely (XY), or along the level plane at `height` (XZ).
class ObjectDragger final : public Component {
    void Bind(Fields& f) override {
        f("dragDirection", dragDirection, {"XY", "XZ"});
        f("height", height);
    }

    void OnPointerDown(Pointer& pointer) override {
        offset = Object().Position() - Camera::ScreenToWorld(pointer.position);
    }

    void OnPointerDrag(Pointer& pointer) override {
        const Vec2 finger = Camera::ScreenToWorld(pointer.position);
        Object().SetPosition(dragDirection == DragDirection::XY ? finger + offset : OnPlane(finger));
    }

    /// Where the line from the camera through the finger meets the plane; a level line never does.
    Vec2 OnPlane(Vec2 finger) const { return std::abs(finger.y) < 1e-4f ? Vec2{} : finger * height / finger.y; }

    DragDirection dragDirection = DragDirection::XY;
    float height = 1;
    Vec2 offset{};
};

/// Drags a canvas element, and a world object along with it.
class CanvasDragger final : public Component {
    void Bind(Fields& f) override { f.Optional("WorldObj", WorldObj); }
    bool TakesPresses() const override { return true; }

    void OnPointerDown(Pointer& pointer) override {
        if (WorldObj) offset = WorldObj.Position() - Camera::ScreenToWorld(pointer.position);
        UIOffset = Object().AnchoredPosition() - GetUIPos::ScreenToCanvas(pointer.position);
    }

    void OnPointerDrag(Pointer& pointer) override {
        Object().SetAnchoredPosition(GetUIPos::ScreenToCanvas(pointer.position) + UIOffset);
        if (WorldObj) WorldObj.SetPosition(Camera::ScreenToWorld(pointer.position) + offset);
    }

    SceneObject WorldObj;
    Vec2 offset{};
    Vec2 UIOffset{};
};

REGISTER_COMPONENT(TreeS);
REGISTER_COMPONENT(MoveLimit);
REGISTER_COMPONENT(SliderLimit);
REGISTER_COMPONENT(MySelfDrag);
REGISTER_COMPONENT(RigidbodyDragController);
REGISTER_COMPONENT(PlayerCollision);
REGISTER_COMPONENT(ObjectDragger);
REGISTER_COMPONENT(CanvasDragger);

}  // namespace
