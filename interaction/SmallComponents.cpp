// Components that templates use and no script needs to name.

#include "core/BaseLevel.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Graphic.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "interaction/Offstage.h"
#include "interaction/PressLook.h"

namespace {

/// Switches between two pictures on the frame events "Change_1" and "Change_2" of its object's animator.
class ChangeImg final : public Component {
    void Bind(Fields& f) override {
        f("Man_Shadow_1", Man_Shadow_1);
        f("Man_Shadow_2", Man_Shadow_2);
    }

    void OnCreate() override {
        Object().Get<Animator>()->FrameEvent += [this](std::string_view name) {
            if (name != "Change_1" && name != "Change_2") return;
            Man_Shadow_1.SetActive(name == "Change_1");
            Man_Shadow_2.SetActive(name == "Change_2");
        };
    }

    SceneObject Man_Shadow_1;
    SceneObject Man_Shadow_2;
};

/// Is drawn after everything else of its sorting order.
class XRayBlockObject final : public Component {
    void OnStart() override {
        if (const auto graphic = Object().Get<Graphic>()) graphic->renderQueue = 3002;
    }
};

/// Shrinks the polygon collider that a template drew along its picture's outline. It does nothing during play.
class CanvasPolygonCollider final : public Component {
    void Bind(Fields& f) override { f("identity", identity); }

    void OnCreate() override {
        const auto collider = Object().Get<PolygonCollider>();
        std::vector<Vec2> points = collider->Points();
        for (Vec2& point : points) point *= identity;
        collider->SetPoints(std::move(points));
    }

    float identity = 0.9f;
};

/// Keeps the place and size that the template gives it, as world ones, however the level is fitted to the screen. A
/// screen too narrow for its row (`reach`: the row's outer edge from the middle) draws the row closer together and
/// smaller, so that a thumb still finds room at the side.
class ScreenFixed final : public Component {
    static constexpr float SideRoom = 0.3f;

    void Bind(Fields& f) override { f.Optional("reach", reach); }

    void OnStart() override {
        const SceneObject object = Object();
        const float squeeze = reach > 0 ? std::min(1.f, (Camera::View().max.x - SideRoom) / reach) : 1.f;
        const Vec2 at = object.LocalPosition();
        object.SetPosition({at.x * squeeze, at.y});
        object.SetScale(object.Scale() * squeeze / Length(object.Parent().LocalToWorld().x));
    }

    float reach = 0;
};

/// Shows how the level has ended: gives its object another sprite, and on a win shows and hides others.
class OutcomeLook final : public Component {
    void Bind(Fields& f) override {
        f.Optional("won", won);
        f.Optional("failed", failed);
        f.Optional("show", show);
        f.Optional("hide", hide);
    }

    void OnLateUpdate() override {
        const auto level = Object().GetInParents<BaseLevel>();
        if (!level->IsEnding()) return;
        if (const Sprite& look = level->HasWon() ? won : failed) Object().SetSprite(look);
        if (level->HasWon()) {
            std::ranges::for_each(show, &SceneObject::Show);
            std::ranges::for_each(hide, &SceneObject::Hide);
        }
        SetEnabled(false);
    }

    Sprite won, failed;
    std::vector<SceneObject> show, hide;
};

REGISTER_COMPONENT(OutcomeLook);
REGISTER_COMPONENT(ChangeImg);
REGISTER_COMPONENT(XRayBlockObject);
REGISTER_COMPONENT(CanvasPolygonCollider);
REGISTER_COMPONENT(ScreenFixed);
REGISTER_COMPONENT(PressLook);
REGISTER_COMPONENT(Offstage);
REGISTER_COMPONENT(Crowded);
REGISTER_COMPONENT(Unaimed);

}  // namespace

void Offstage::Bind(Fields& f) { f.Optional("surface", surface); }
