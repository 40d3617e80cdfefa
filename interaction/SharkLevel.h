#pragma once

#include "interaction/PlatformerHero.h"

/// A side-view level with a shark, which follows the hero once she has touched "SharkFollow".
class SharkLevel : public PlatformerHero {
public:
    void Bind(Fields& f) override;
    void OnUpdate(float dt) override;

protected:
    void ColliderEvent(SceneObject hero, SceneObject other) override;
    void Fall() override { RestartAfter(0.5f); }

private:
    SceneObject Shark;
    Vec2 sharkLimits{};  ///< Its least and most x, in the level's own units, as the banks scale with the level.
    bool isSharkFollow = false;
};
