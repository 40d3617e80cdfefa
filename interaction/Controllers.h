#pragma once

#include <vector>

#include "interaction/BaseController.h"

/// Raises ClickHappen on release, wherever that is; with several fingers, on the press.
class ClickController final : public BaseController {
public:
    const char* Tag() const override { return "Clickable"; }
    void OnUpdate(float dt) override;
};

/// Raises HoldHappen in every frame while held.
class HoldController final : public BaseController {
public:
    const char* Tag() const override { return "Holdable"; }
    void Select(int finger) override;
    void OnUpdate(float dt) override;
};

/// A Lock object glides home when let go.
enum class DrageType { Free, Lock };

/// Moves its object with the finger and raises DragHappen.
class DragController final : public BaseController {
public:
    DrageType drageType = DrageType::Free;
    /// Home: where the object stood at its start step.
    Vec2 startPos{};
    bool isBack = false;

    /// Lets go of the object, as a release does.
    void BackToStartPos();

    const char* Tag() const override { return "Moveable"; }
    void Select(int finger) override;
    void Bind(Fields& f) override;
    void OnStart() override { startPos = Object().Position(); }
    void OnUpdate(float dt) override;

private:
    Vec2 HeldAt() const;

    Vec2 offset{};
    float grabbedY = 0;
};

enum class SlideType { Up, Down, Left, Right, Up_Down, Left_Right, AllDir };

/// Raises SlideHappen when a swipe passes a distance: once in its life, or, if repeating, in every frame of movement.
/// Vertical movement counts for every type.
class SlideController final : public BaseController {
public:
    SlideType slideType = SlideType::AllDir;
    float slideDis = 60;  ///< Screen pixels.
    bool isRepeatSlide = false;

    Vec2 StartPos() const { return startPos; }
    void SetStartPos(Vec2 pixels) { startPos = _lastPos = pixels; }

    const char* Tag() const override { return "Slideable"; }
    void Select(int finger) override;
    void Bind(Fields& f) override;
    void OnUpdate(float dt) override;

private:
    static constexpr float repeatDis = 0.1f;
    bool Passes(Vec2 moved, float limit) const;

    Vec2 startPos{};
    Vec2 _lastPos{};
    bool isTrigger = false;
};

/// Raises the level's contact events for each target that has the name of what its object met, in any game state.
class ColliderController final : public Component {
public:
    std::vector<SceneObject> target;

    void Bind(Fields& f) override;
    void OnContact(ContactKind kind, SceneObject other) override;
};
