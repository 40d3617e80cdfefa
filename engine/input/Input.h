// The player's hands, as a level sees them: a press that the canvas takes is not here. Inside a physics step, "down"
// and "up" mean since the step before, so that one frame and one step see each.
#pragma once

#include <span>

#include "engine/base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 position{};  ///< Screen pixels from the bottom left.
    Vec2 delta{};     ///< Since the frame before.
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {

/// The primary pointer is the finger that came down when no other was.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// The first finger's place in screen pixels, or where it was last.
Vec2 PointerPosition();
Vec2 PointerWorld();

/// In order of arrival. A lifted finger stays for one more frame, as Ended.
std::span<const Touch> Touches();
/// Every finger on the screen, those on the canvas too.
std::span<const Touch> AllTouches();
/// When off, a level sees one finger only.
void SetMultiTouch(bool enabled);

/// The mouse wheel; a notch upwards is 0.1.
float Scroll();
/// In g; x is positive when tilted to the right.
Vec3 Acceleration();
bool IsUpsideDown();
/// Whether the key (lower-case ASCII) went down in this frame; never without --debug.
bool DebugKey(char key);

}  // namespace Input
