#pragma once

#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"

/// Call on DragHappen for a thing that must stay wholly in view: it is kept clear of the question, the buttons and the
/// screen's sides. `headroom` is for a part above its middle that must stay in view too, `halfWidth` for one wider
/// than the margin at the sides.
inline void KeepInReach(SceneObject dragged, float headroom = 0, float halfWidth = 0) {
    const float side = Camera::View().max.x - std::max(0.3f, halfWidth);
    dragged.SetPosition(glm::clamp(dragged.Position(), Vec2{-side, -3.1f}, Vec2{side, 2.1f - headroom}));
}
