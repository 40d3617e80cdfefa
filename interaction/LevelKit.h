// What nearly every level script needs. Rarer routines have headers of their own beside this one.
#pragma once

#include "core/BaseLevel.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "interaction/Controllers.h"
#include "interaction/PointRaycast.h"
#include "interaction/ScreenFit.h"

/// Trades one picture for another.
inline void Swap(SceneObject hidden, SceneObject shown) {
    hidden.Hide();
    shown.Show();
}

/// Shows one child of `frames` and hides the others.
inline void ShowOnly(SceneObject frames, int shown) {
    for (int i = 0; i < frames.ChildCount(); ++i) frames.Child(i).SetActive(i == shown);
}

/// Switches one of an object's components: `Enable<DragController>(cake, false)`.
template <class T>
void Enable(SceneObject object, bool enabled) {
    object.Get<T>()->SetEnabled(enabled);
}

/// Writes a contact to the debug log.
inline void LogContact(SceneObject own, SceneObject other) { Log::Debug("{} {}", own.Name(), other.Name()); }
