#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

/// Shrinks a little while a finger is on its collider, as buttons do. The layout check counts it among what the player
/// can press.
class PressLook final : public Component {
    void OnPointerDown(Pointer&) override { Object().SetSquash(0.9f); }
    void OnPointerUp(Pointer&) override { Object().SetSquash(1); }
    void OnDisable() override { Object().SetSquash(1); }
};
