/*
 * Answers questions about input from the current engine's router and keeps no state of its own. A
 * level's touches and pointer come from Level(), which inside a physics step means that step's;
 * scroll, tilt and keys come from the latest device input.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

namespace Input {
namespace {

InputRouter& Router() { return Engine::Current().input; }

}  // namespace

bool PointerDown() { return Router().Level().primary == TouchPhase::Began; }
// True from the Began phase on, but no longer at Ended.
bool PointerHeld() { return Router().Level().primary && !PointerUp(); }
bool PointerUp() { return Router().Level().primary == TouchPhase::Ended; }
Vec2 PointerPosition() { return Router().Level().pointer; }
Vec2 PointerWorld() { return Camera::ScreenToWorld(PointerPosition()); }
std::span<const Touch> Touches() { return Router().Level().touches; }
std::span<const Touch> AllTouches() { return Router().Everything().touches; }
void SetMultiTouch(bool enabled) { Router().multiTouch = enabled; }
float Scroll() { return Router().Latest().scroll; }
Vec3 Acceleration() { return Router().Latest().acceleration; }
bool IsUpsideDown() { return Router().Latest().orientation == DeviceOrientation::PortraitUpsideDown; }
bool DebugKey(char key) { return Engine::Current().debug && Router().Latest().keys.find(key) != std::string::npos; }

}  // namespace Input
