#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// The script on a level's root object. The controllers raise its events, and it ends in a win or a failure.
/// The first of the two is final: every later one is ignored.
class BaseLevel : public Component {
public:
    /// These pass the object that carries the controller.
    Event<SceneObject> ClickHappen, SlideHappen, DragHappen, HoldHappen;
    /// These pass the object with the ColliderController, then the target that it met or left.
    Event<SceneObject, SceneObject> ColliderHappen, ColliderFinish, CollisionHappen, CollisionFinish;

    /// Where a mark goes: a world point, or the pointer if none is given.
    using MarkPlace = std::optional<Vec2>;
    static constexpr Vec2 Origin{0, 0};

    /// The tick, then the win sequence.
    void Win(MarkPlace at = {});
    /// The cross, then a restart.
    void Fail(float restartAfter, MarkPlace at = {});
    /// A cross after which the player goes on trying.
    static void ShowWrong(MarkPlace at = {});

    // The halves of the above, for endings that take their time.
    /// The tick alone. It settles the win; false if it was shown before or the level has failed.
    bool ShowRight(MarkPlace at = {});
    /// The win sequence alone: records the win, stops the input, then the interstitial and the level-complete screen.
    void DelayToNext();
    /// The restart alone.
    void RestartAfter(float seconds);
    /// Settle the outcome now and show it later with Win or Fail. False if it was settled already.
    bool ClaimWin() { return Claim(Outcome::Won); }
    bool ClaimFailure() { return Claim(Outcome::Failed); }

    bool IsDecided() const { return outcome != Outcome::Open; }
    bool HasWon() const { return outcome == Outcome::Won; }
    bool HasFailed() const { return outcome == Outcome::Failed; }
    /// The win sequence has begun, or the restart is on its way.
    bool IsEnding() const { return ending; }

private:
    enum class Outcome { Open, Won, Failed };
    /// A level that has just been replaced must not show or decide anything for its successor.
    bool IsReplaced() const { return Object().IsDestroyed(); }
    bool Claim(Outcome claimed);
    bool BeginEnding(Outcome claimed);

    Outcome outcome = Outcome::Open;
    bool tickShown = false;
    bool ending = false;
};
