// A duel with toy weapons. Three hits and some ducking win it; so does one throw at the archer's hearts themselves.

#include <algorithm>

#include "interaction/LevelKit.h"

namespace {

// Alternates turns between the player's throw and the archer's reply, with isClick as the token: a
// throw takes it and ResetWeapon hands it back. A throw that misses resets the weapons itself,
// while one that hits the archer leaves that to his reply. Collisions all pass through one
// handler, which hides the weapon, shows the bump and picks the routine for what was struck. Hits
// cost hearts, and the last heart on either side leads to the fall and the end of the level.
// Dragging moves the red boy up and down, and his height when the arrow leaves decides its path.
class Level71 final : public BaseLevel {
    static constexpr float RedX = -1.61f;
    static constexpr float Lowest = -0.6f;
    // Just above Lowest, so only the bottom 0.1 of the drag range counts as ducking.
    static constexpr float Ducked = -0.5f;
    static constexpr float Highest = 0.211f;
    static constexpr float Range = 7;
    static constexpr float FlightTime = 0.5f;

    void Bind(Fields& f) override {
        f("redHPs", redHPs);
        f("blueHPs", blueHPs);
        f("red_Idle", red_Idle);
        f("blue_Idle", blue_Idle);
        f("red_Die", red_Die);
        f("blue_Die", blue_Die);
        f("red_Arm", red_Arm);
        f("redBoyArm", redBoyArm);
        f("blue_Arm", blue_Arm);
        f("red_Weapon", red_Weapon);
        f("kunai", kunai);
        f("arrow_1", arrow_1);
        f("bow_Attack", bow_Attack);
        f("bow_Idle", bow_Idle);
        f("boy_red", boy_red);
        f("bump", bump);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject struck, SceneObject weapon) { ColliderEvent(struck, weapon); };
        ClickHappen += [this](SceneObject) {
            if (isClick && !IsDecided()) StartRoutine(Throw());
        };
        DragHappen += [this](SceneObject) {
            const float fingerY = Object().ToLocal(Input::PointerWorld()).y;
            // The finger is converted to the level's own units before clamping, so the limits hold
            // whatever scale ScreenFit chose. x is fixed, which leaves a purely vertical move.
            boy_red.SetLocalPosition({RedX, std::clamp(fingerY, Lowest, Highest)});
        };
    }

    Routine Throw() {
        isClick = false;
        co_await red_Arm.TweenAngle(34, 0.2f);
        co_await red_Arm.TweenAngle(-46.79f, 0.2f);
        co_await kunai.TweenAlpha(0, 0.1f);
        kunai.TweenAlpha(1, 0.1f);
        // The flight moves red_Weapon and carries the kunai along as its child. Its position is
        // set after the change of parent because it is local to the new one.
        kunai.SetParent(red_Weapon);
        Place(kunai, {0, 0});
        Enable<Collider>(kunai, true);
        co_await red_Weapon.TweenLocalX(Range, FlightTime);
        // A weapon that has hit is hidden, and the archer's reply brings it back.
        if (kunai.IsActive()) ResetWeapon();
    }

    void ColliderEvent(SceneObject struck, SceneObject weapon) {
        // The weapon is hidden on its first contact, so a second collider touched in the same
        // flight, such as a heart beside the archer, costs nothing more.
        if (IsDecided() || !weapon.IsActive()) return;
        weapon.Hide();
        bump.SetPosition({struck.Position().x, weapon.Position().y});
        bump.SetAlpha(1);
        bump.TweenAlpha(0, 0.5f).SetEase(Ease::InQuad);
        StartRoutine(struck == boy_red ? HitRed() : struck.Name() == "HP" ? HitHearts() : HitBlue());
    }

    Routine HitBlue() {
        // Counting down first turns the count into the index of the heart to remove: the first hit
        // makes 3 into 2 and blinks blueHPs.at(2), the last one in the list.
        Log::Debug("blueHP_{}", --blueHP);
        // Three fades of 0.3 s take 0.9 s, longer than the 0.5 s flight. Throw therefore still
        // finds the kunai hidden when it ends, and does not hand back the turn before the reply.
        co_await Blink(blueHPs.at(blueHP));
        StartRoutine(blueHP > 0 ? BlueFightBack() : Correct());
    }

    Routine HitHearts() {
        Tween blink;
        // The hearts still left blink together, and as they take equally long, waiting for the
        // last is enough. blueHP itself is not lowered, since the duel ends here.
        for (int i = 0; i < blueHP; ++i) blink = Blink(blueHPs.at(i));
        co_await blink;
        co_await Correct();
    }

    Routine HitRed() {
        Log::Debug("redHP_{}", --redHP);
        co_await Blink(redHPs.at(redHP));
        // The first hit takes redHP from 2 to 1 and stops here. At 0 the failure must still be
        // claimed, so a level already decided does not topple him as well.
        if (redHP > 0 || !ClaimFailure()) co_return;
        ShowWrong(red_Die.Position());
        co_await Topple(red_Idle, red_Die);
        RestartAfter(1);
    }

    /// Out, in and out again: the heart is gone.
    static Tween Blink(SceneObject heart) { return heart.TweenAlpha(0, 0.3f).SetLoops(3, LoopType::Yoyo); }

    Routine BlueFightBack() {
        arrow_1.TweenLocalX(0, 0.2f);
        Enable<Collider>(arrow_1, true);
        co_await blue_Arm.TweenAngle(-16.47f, 0.3f);
        bow_Idle.Show();
        bow_Attack.TweenAlpha(0, 0.1f).SetLoops(5, LoopType::Yoyo);
        // Read only after the bow has been drawn for 0.3 s, so ducking during the draw still
        // helps. At -0.55 he is ducked and the arrow flies level; at -0.4 it is aimed up to 0.596.
        const bool exposed = boy_red.LocalPosition().y > Ducked;
        arrow_1.SetAngle(exposed ? -5 : 0);
        co_await arrow_1.TweenLocalPosition({-Range, exposed ? 0.596f : 0}, FlightTime);
        // A hit has already hidden the arrow; this covers the one that flew past.
        arrow_1.Hide();
        co_await Wait(1);
        ResetWeapon();
    }

    void ResetWeapon() {
        isClick = true;
        bow_Idle.Hide();
        // Five yoyo fades are an odd number and leave the drawn bow transparent, so it has to be
        // made visible again for the next round.
        bow_Attack.SetAlpha(1);
        Rearm(arrow_1, {-0.166f, -0.002f});
        red_Weapon.SetLocalPosition({0.54f, 0});
        kunai.SetParent(redBoyArm);
        Rearm(kunai, {-0.16f, 0.09f});
        red_Arm.TweenAngle(0, 0.2f);
        blue_Arm.TweenAngle(0, 0.2f);
    }

    static void Place(SceneObject weapon, Vec2 position) {
        weapon.SetLocalPosition(position);
        weapon.SetAngle(0);
    }

    static void Rearm(SceneObject weapon, Vec2 position) {
        Place(weapon, position);
        // A weapon in the hand must not strike; its collider comes on again only for a throw or a
        // reply.
        Enable<Collider>(weapon, false);
        weapon.Show();
    }

    Routine Correct() {
        ShowRight(blue_Die.Position());
        co_await Topple(blue_Idle, blue_Die);
        DelayToNext();
    }

    /// Off the post and into the pond.
    Routine Topple(SceneObject standing, SceneObject falling) {
        // Both falls stop the red boy's dragging, whoever has lost, so he cannot be moved once the
        // duel is over.
        Enable<DragController>(boy_red, false);
        Swap(standing, falling);
        co_await falling.TweenY(0.4f, 0.3f);
        co_await falling.TweenY(-6, 0.8f);
    }

    std::vector<SceneObject> redHPs, blueHPs;
    SceneObject boy_red, red_Idle, red_Die, red_Arm, redBoyArm, red_Weapon, kunai;
    SceneObject blue_Idle, blue_Die, blue_Arm, bow_Attack, bow_Idle, arrow_1;
    SceneObject bump;
    int redHP = 2;
    int blueHP = 3;
    bool isClick = true;
};

REGISTER_COMPONENT(Level71);

}  // namespace
