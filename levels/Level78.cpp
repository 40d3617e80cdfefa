// She wants to go bowling. Bottles are the pins, and the socks hidden in the balloons roll up into a ball.

#include "interaction/LevelKit.h"

namespace {

// Runs a chain in which finished steps unlock later ones by enabling a collider or a drag
// controller. Popped balloons release the two socks, which join into a ball during a drag, and six
// bottles fill their places one by one. The sixth turns on girl_Idle's collider, so that she can
// take the ball; the throw ends in a collision with the standing bottles, and that collision wins.
class Level78 final : public BaseLevel {
    static constexpr int Bottles = 6;

    void Bind(Fields& f) override {
        f("stockings_Left", stockings_Left);
        f("stockings_Right", stockings_Right);
        f("stockings_Ball", stockings_Ball);
        f("girl_Idle", girl_Idle);
        f("girl_Happy", girl_Happy);
        f("ballPoint", ballPoint);
        f("armPoint", armPoint);
        f("waterBottle_Idle", waterBottle_Idle);
        f("waterBottle_Fall", waterBottle_Fall);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) { ColliderHappenEvent(own, other); };
        ClickHappen += [this](SceneObject balloon) { Pop(balloon); };
        DragHappen += [this](SceneObject thing) {
            if (!isDrag && (thing == stockings_Left || thing == stockings_Right)) SetDragging(true);
        };
    }

    void OnUpdate(float) override {
        if (isDrag && Input::PointerUp()) SetDragging(false);
    }

    void Pop(SceneObject balloon) {
        Enable<Collider>(balloon, false);
        // Made transparent rather than hidden, since hiding it would also hide the child that is
        // shown next.
        balloon.SetAlpha(0);
        balloon.Child(0).Show();
        balloon.Child(0).TweenAlpha(0, 0.5f);
        if (balloon.Name() == "Balloon_Yellow") Release(stockings_Right, 0.14f);
        if (balloon.Name() == "Balloon_Pink") Release(stockings_Left, 0.72f);
    }

    static void Release(SceneObject stocking, float y) {
        stocking.Show();
        // Dragging waits for the tween to end, or both would be moving the sock.
        stocking.TweenLocalY(y, 0.6f).OnComplete([stocking] { Enable<DragController>(stocking, true); });
    }

    // The socks only join under a finger.
    void SetDragging(bool dragging) {
        isDrag = dragging;
        // Check takes over from the sock's own collider during a drag, and its contact is what
        // calls RollBall.
        Enable<PolygonCollider>(stockings_Left, !dragging);
        Enable<CircleCollider>(stockings_Left.Child("Check"), dragging);
    }

    void ColliderHappenEvent(SceneObject own, SceneObject other) {
        if (own.Name() == "Check") RollBall();
        if (own == girl_Idle) StartRoutine(Bowl());
        if (own == waterBottle_Idle) Correct();
        if (own.Name() == "WaterBottlePoints") SetUp(other, own);
    }

    // The ball forms wherever the socks met, then settles on the shelf.
    void RollBall() {
        // Read before the ball is moved, as its starting place is where it has to return.
        const Vec2 shelf = stockings_Ball.LocalPosition();
        stockings_Left.Hide();
        Swap(stockings_Right, stockings_Ball);
        stockings_Ball.SetLocalPosition(stockings_Right.LocalPosition());
        stockings_Ball.TweenLocalPosition(shelf, 0.3f).OnComplete([this] {
            Enable<DragController>(stockings_Ball, true);
        });
    }

    void SetUp(SceneObject bottle, SceneObject places) {
        bottle.Hide();
        // Places fill in order whichever bottle is brought: the first uses child 0 of both groups
        // and the sixth child 5, after which bottleNum is 6 and the girl's collider comes on.
        Swap(places.Child(bottleNum), waterBottle_Idle.Child(bottleNum));
        if (++bottleNum < Bottles) return;
        places.Hide();
        Enable<Collider>(girl_Idle, true);
    }

    Routine Bowl() {
        Enable<Collider>(waterBottle_Idle, true);
        Swap(girl_Idle, girl_Happy);
        Enable<DragController>(stockings_Ball, false);
        stockings_Ball.SetParent(ballPoint);
        stockings_Ball.SetAngle(0);
        stockings_Ball.SetLocalPosition({0, 0});
        co_await armPoint.TweenAngle(-110, 0.8f);
        co_await armPoint.TweenAngle(0, 0.4f);
        // Not awaited: the win comes from the contact with waterBottle_Idle, and Correct uses the
        // ball's position at that moment.
        stockings_Ball.TweenLocalX(3.2f, 0.4f);
    }

    void Correct() {
        Swap(waterBottle_Idle, waterBottle_Fall);
        Win(stockings_Ball.Position());
    }

    SceneObject stockings_Left, stockings_Right, stockings_Ball;
    SceneObject girl_Idle, girl_Happy;
    SceneObject ballPoint, armPoint;
    SceneObject waterBottle_Idle, waterBottle_Fall;
    bool isDrag = false;
    int bottleNum = 0;
};

REGISTER_COMPONENT(Level78);

}  // namespace
