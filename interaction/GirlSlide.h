#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "interaction/WalkCycle.h"

/// Walks its rigid body towards the side to which the finger has moved since it came down.
class GirlSlide final : public Component {
public:
    /// Turns her to the right (1) or to the left (-1).
    void Face(float side) const { Object().SetScale({side * 0.75f, 0.75f}); }

    void Bind(Fields& f) override;
    void OnEnable() override;
    void OnUpdate(float dt) override;

private:
    void Walk(float dt);

    /// Entry 0 stands; 3 and 4 walk.
    std::vector<Sprite> girlSprites;
    Vec2 startPos{};
    Vec2 endPos{};
    WalkCycle cycle{.first = 3};
};
