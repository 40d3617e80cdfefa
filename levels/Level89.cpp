// The boy runs off with her bag. Under the dustbin's lid lies a banana peel; the well he only jumps over.

#include <utility>

#include "interaction/GetBezierPath.h"
#include "interaction/LevelKit.h"
#include "interaction/TwoFrameFlip.h"
#include "interaction/Wobble.h"

namespace {

// Runs a chase against time: the boy's walk is a tween to the left, and OnUpdate fails the level
// when he gets past EscapesAt. Meanwhile the player drags things into his way, and
// ColliderHappenEvent decides what each contact does. The well makes him jump and walk on, while
// the peel makes him slip and drop the bag, which can then be brought back for the win. StopBoy
// comes before each change of his motion, and Place takes a used thing away from the finger.
class Level89 final : public BaseLevel {
    // Places are in the level's own units.
    static constexpr float RunsTo = -4.4f;
    // To the right of RunsTo, so he crosses it while his walk is still going.
    static constexpr float EscapesAt = -4.1f;
    static constexpr float LawnY = -0.55f;
    static constexpr float PathY = -2.95f;

    void Bind(Fields& f) override {
        f("boy", boy);
        f("boy_Walk_1", boy_Walk_1);
        f("boy_Walk_2", boy_Walk_2);
        f("boy_Jump", boy_Jump);
        f("boy_Fall", boy_Fall);
        f("girl_Cry", girl_Cry);
        f("girl_Happy", girl_Happy);
        f("well", well);
        f("bananaPeel", bananaPeel);
        f("bag", bag);
        f("loot", loot);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.1f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject, SceneObject other) { ColliderHappenEvent(other); };
        DragHappen += [this](SceneObject thing) { DragEvent(thing); };
        ClickHappen += [this](SceneObject) { Clutch(); };
        StartRoutine(BoyWalk(8));
    }

    void OnUpdate(float) override {
        if (boy.LocalPosition().x <= EscapesAt) Fail(1, Origin);
        // The exchange empties carried as it hands the thing over, so a release puts it down once.
        if (carried && Input::PointerUp()) PutDown(std::exchange(carried, {}));
    }

    void DragEvent(SceneObject thing) {
        carried = thing;
        // A thing caught while still falling from PutDown would otherwise be pulled two ways.
        thing.StopTweens();
        if (thing.Name() != "BinLid") return;
        const Vec2 lid = thing.LocalPosition();
        // The peel can be met only once the lid is clear of the bin. A lid at {0, 1.1} is high
        // enough, one at {0.5, 1} still covers it. The height cap of 1.2 below leaves room to pass
        // 1.08.
        if (lid.x > 0.78f || lid.x < -0.7f || lid.y > 1.08f) Enable<Collider>(bananaPeel, true);
        thing.SetLocalY(std::min(lid.y, 1.2f));
    }

    /// Nothing is left hanging in the air.
    void PutDown(SceneObject thing) {
        // A lid that has not yet uncovered the peel glides back to its start. Other things above
        // the lawn drop to it, and those at or below LawnY stay where they are.
        if (thing.Name() == "BinLid" && !bananaPeel.Get<Collider>()->IsEnabled()) {
            thing.TweenPosition(thing.Get<DragController>()->startPos, 0.2f);
        } else if (thing.LocalPosition().y > LawnY) {
            thing.TweenLocalY(LawnY, 0.5f).SetEase(Ease::OutBounce);
        }
    }

    void ColliderHappenEvent(SceneObject met) {
        if (IsDecided()) return;
        if (met == well) {
            StopBoy(boy_Jump);
            // Half of the 1.7 units that JumpWell covers, so the well lies under the middle of his
            // leap. He has to be stopped first, or the position read here would be out of date.
            Place(well, boy.LocalPosition() - Vec2{0.85f, 0});
            StartRoutine(JumpWell());
        } else if (met == bananaPeel) {
            Slip();
        } else if (met == bag) {
            StartRoutine(ReturnBag());
        }
    }

    // He will not let go of the bag while he runs.
    void Clutch() {
        if (!IsDecided()) clutch.Start([this] { return loot.TweenAngle(8, 0.1f); });
    }

    // The move is a tween and the change of legs a routine, which is why StopBoy has to stop both.
    Routine BoyWalk(float seconds) {
        boy.TweenLocalX(RunsTo, seconds).SetEase(Ease::Linear);
        co_await TwoFrameFlip(boy_Walk_1, boy_Walk_2, 0.3f);
    }

    void StopBoy(SceneObject pose) {
        StopAllRoutines();
        boy.StopTweens();
        for (const SceneObject look : {boy_Walk_1, boy_Walk_2, boy_Jump, boy_Fall}) look.SetActive(look == pose);
    }

    Routine JumpWell() {
        co_await Hop(boy, -1.7f);
        boy_Jump.Hide();
        co_await BoyWalk(2);
    }

    void Slip() {
        // Takes his x but the path's height, so peel and bag land on the path even if he is in the
        // air. At x = 1 the peel goes to {0.25, -3.05} and the bag hops from {1, -2.95} to {2.1,
        // -2.95}.
        const Vec2 feet{boy.LocalPosition().x, PathY};
        StopBoy(boy_Fall);
        Enable<Collider>(boy, false);
        boy.TweenLocalY(PathY, 0.2f);  // He may be in mid-jump.
        Place(bananaPeel, feet - Vec2{0.75f, 0.1f});
        bag.SetLocalPosition(feet);
        Swap(loot, bag);
        Hop(bag, 1.1f);
    }

    Routine ReturnBag() {
        // Claimed before the bag's one-second glide, so that further contacts are ignored
        // meanwhile.
        ClaimWin();
        co_await Place(bag, Object().ToLocal(girl_Happy.Position()) + Vec2{0.1f, -0.2f}, 1);
        Swap(girl_Cry, girl_Happy);
        Win(Origin);
    }

    /// Takes a thing from the finger for good.
    Tween Place(SceneObject thing, Vec2 at, float seconds = 0.2f) {
        // Forgotten here, or the next release would send it to PutDown and start a rival tween.
        if (carried == thing) carried = {};
        Enable<DragController>(thing, false);
        Enable<Collider>(thing, false);
        thing.StopTweens();
        return thing.TweenLocalPosition(at, seconds);
    }

    static Tween Hop(SceneObject thing, float distance) {
        const Vec2 from = thing.LocalPosition();
        const auto arc = GetBezierPath::setPath(from, from + Vec2{distance, 0}, 1);
        return thing.TweenLocalPath(arc, 1.5f).SetEase(Ease::OutSine);
    }

    SceneObject boy, boy_Walk_1, boy_Walk_2, boy_Jump, boy_Fall;
    SceneObject girl_Cry, girl_Happy;
    SceneObject well, bananaPeel, bag;
    SceneObject loot;  ///< The bag while it is on his back.
    SceneObject carried;
    Wobble clutch;
};

REGISTER_COMPONENT(Level89);

}  // namespace
