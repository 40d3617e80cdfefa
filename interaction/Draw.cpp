/*
 * Builds a line from the pointer's path: a press begins it, holding over the board adds points,
 * and a release files it in listLine and raises finishDraw. Between frames, currentLine carries
 * the unfinished line.
 */
#include "interaction/Draw.h"

#include <utility>

#include "engine/draw/LineRenderer.h"
#include "engine/scene/Templates.h"
#include "interaction/PointRaycast.h"

REGISTER_COMPONENT(Draw);

void Draw::ClearAll() {
    for (const SceneObject object : SceneRoot().Subtree()) {
        if (object.Tag() == "Line") object.Destroy();
    }
}

void Draw::Bind(Fields& f) {
    f("drawName", drawName);
    f("lineColor", lineColor);
}

void Draw::OnUpdate(float) {
    if (Input::PointerDown()) BeginLine();
    // ClearAll() can destroy the line under way; nothing more is drawn then until the next press.
    if (!currentLine || currentLine.IsDestroyed()) return;
    if (!Input::PointerHeld()) {
        EndLine();
    } else if (PointsAt(drawName)) {
        Extend(Input::PointerWorld());
    }
}

void Draw::BeginLine() {
    // Made at the world's origin, so that its points and its width are in world units however the level is fitted.
    currentLine = SceneRoot().CreateChild("Line");
    currentLine.SetParent(Object());
    currentLine.SetTag("Line");
    currentLine.Add<LineRenderer>()->color = lineColor;
}

void Draw::Extend(Vec2 point) {
    std::vector<Vec2>& listPoint = currentLine.Get<LineRenderer>()->points;
    // Compares with every point, not just the last, so a resting finger adds nothing and no marker
    // spans zero length.
    if (std::ranges::find(listPoint, point) != listPoint.end()) return;
    if (!listPoint.empty()) {
        // One marker per segment, at its middle: from (0, 0) to (2, 2) it sits at (1, 1).
        const SceneObject marker = currentLine.CreateChild("Collider");
        marker.SetPosition((listPoint.back() + point) / 2.f);
        marker.SetWorldAngle(AngleOf(point - listPoint.back()));
    }
    listPoint.push_back(point);
}

void Draw::EndLine() {
    const SceneObject line = std::exchange(currentLine, {});
    // Without a marker the line has fewer than two points, so it goes without an event.
    if (line.ChildCount() == 0) return line.Destroy();
    listLine.push_back(line);
    finishDraw();
}
