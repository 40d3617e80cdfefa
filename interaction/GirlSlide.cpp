/*
 * Walks an object sideways while the pointer is held, towards the side of startPos on which it now
 * lies. A release resets the walk cycle and brings back the standing picture.
 */
#include "interaction/GirlSlide.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(GirlSlide);

void GirlSlide::Bind(Fields& f) {
    f("girlSprites", girlSprites);
    if (girlSprites.size() < 5) f.Fail("girlSprites needs five pictures");
}

// A finger that is down already counts from where it is now.
void GirlSlide::OnEnable() { startPos = endPos = Input::PointerPosition(); }

void GirlSlide::OnUpdate(float dt) {
    if (Input::PointerDown()) startPos = Input::PointerPosition();
    if (Input::PointerHeld()) Walk(dt);
    if (!Input::PointerUp()) return;
    cycle.time = 0;
    // endPos still holds the last position that Walk() read; an equal x turns her left.
    Face(startPos.x < endPos.x ? 1 : -1);
    Object().SetSprite(girlSprites[0]);
}

void GirlSlide::Walk(float dt) {
    endPos = Input::PointerPosition();
    // Straight above or below the start there is no side to choose, so body and cycle both pause.
    if (endPos.x == startPos.x) return;
    const SceneObject girl = Object();
    const float side = endPos.x > startPos.x ? 1 : -1;
    Face(side);
    girl.Get<RigidBody>()->MovePosition(girl.Position() + girl.Right() * side * 1.5f * dt);
    cycle.Step(girl, girlSprites, dt);
}
