/*
 * Answers where things stand in the running scene and whether a press would reach them. Both the
 * button search and the log judge that by the object's press point, through the same picking that
 * `IsCovered` asks. The log walks the tree from its root, parents before children.
 */
#include "app/SceneProbe.h"

#include "core/BaseLevel.h"
#include "core/LevelManager.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/input/InputRouter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Pick.h"

namespace {

bool IsCovered(SceneObject object) { return PressTargetAt(Camera::WorldToScreen(PressPoint(object))).Covers(object); }

void LogObjects(SceneObject parent, const std::string& parentPath) {
    for (const SceneObject object : parent.Children()) {
        // Skips the whole branch, children included.
        if (!object.IsActiveSelf()) continue;
        const std::string path = parentPath + "/" + object.Name();
        const Vec2 at = PressPoint(object);
        // Objects with neither a button nor a collider are logged as free, whatever lies over
        // them.
        const bool covered = (object.Get<Button>() || object.Get<Collider>()) && IsCovered(object);
        Log::Debug("scene object {:.3f} {:.3f} {} {}", at.x, at.y, covered ? "covered" : "free", path);
        LogObjects(object, path);
    }
}

}  // namespace

std::optional<Vec2> FindLevelButton(std::string_view name) {
    const SceneObject level = LevelManager::Instance->CurrentLevel;
    // With no level the button is a null object too, so one test below serves both cases.
    const SceneObject button = level ? level.FindActive(name) : SceneObject{};
    if (!button || IsCovered(button)) return std::nullopt;
    return Camera::WorldToScreen(PressPoint(button));
}

void LogScene(const Viewport& viewport, long frame) {
    const Vec2 origin = viewport.ToWindow(Camera::WorldToScreen({}));
    // One world unit along x, as a step from the origin: its length gives the scale and its
    // direction the turn.
    const Vec2 right = viewport.ToWindow(Camera::WorldToScreen({1, 0})) - origin;
    const SceneObject level = LevelManager::Instance->CurrentLevel;
    Log::Debug("scene axes {} {} {} {}", origin.x, origin.y, right.x, right.y);
    Log::Debug("scene position {}", LevelManager::LevelNumber());
    Log::Debug("scene won {}", level && level.Get<BaseLevel>()->HasWon());
    LogObjects(SceneRoot(), "");
    // Last, so that it marks the end of this frame's lines.
    Log::Debug("scene frame {}", frame);
}
