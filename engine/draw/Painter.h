#pragma once

#include <span>

#include "engine/draw/DrawList.h"
#include "engine/draw/Placement.h"

/// Turns one object's shapes into batches on the screen.
class Painter {
public:
    static void PaintScene(SceneObject root, DrawList& picture);
    /// One object's own shapes, as PaintScene draws them.
    static void PaintObject(const Placement& placement, DrawList& picture);

    /// `part` is the share of the texture to show, from its bottom left. No texture gives a flat colour.
    void Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color,
              const Rect& part = {{0, 0}, {1, 1}});
    /// Flat triangles, three corners each.
    void Triangles(std::span<const Vec2> corners, Color color);
    /// Screen pixels to one of the object's units.
    float Density() const;
    bool OnCanvas() const { return placement.onCanvas; }

private:
    Painter(const Placement& placement, DrawList& picture) : placement(placement), picture(picture) {}
    Batch& NewBatch(const std::shared_ptr<Texture>& texture, Color color);

    const Placement& placement;
    DrawList& picture;
};
