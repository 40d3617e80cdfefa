/*
 * Goes through the placed objects in the order that PlaceObjects gives and lets their enabled,
 * visible graphics add batches to the picture. Shapes arrive in the object's units and leave in
 * screen pixels, with the placement's opacity and clip applied. Batches are only appended, so the
 * order of painting decides what lies on top.
 */
#include "engine/draw/Painter.h"

#include "engine/base/Guarded.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Node.h"

void Painter::PaintScene(SceneObject root, DrawList& picture) {
    for (const Placement& placement : PlaceObjects(root)) PaintObject(placement, picture);
}

void Painter::PaintObject(const Placement& placement, DrawList& picture) {
    if (placement.opacity <= 0 || placement.toScreen.Determinant() == 0) return;
    Painter painter(placement, picture);
    for (const auto& component : placement.node->components) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsEnabled() && graphic->color.a > 0) Guarded([&] { graphic->Paint(painter); });
    }
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Rect& part) {
    const Affine& toScreen = placement.toScreenSquashed;
    const Rect screen{{}, picture.screen};
    // A quad wholly outside the screen or the clip adds no batch.
    if (!toScreen.Bounds(rect).Overlaps(screen.Intersection(placement.clip.value_or(screen)))) return;
    Batch& batch = NewBatch(texture, color);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 share = part.At(corner);
        // `part` counts from the texture's bottom but uv from its top, so a share of 0 becomes 1.
        batch.vertices.push_back({toScreen.Point(rect.At(corner)), {share.x, 1 - share.y}});
    }
    batch.indices = {0, 1, 2, 0, 2, 3};
}

void Painter::Triangles(std::span<const Vec2> corners, Color color) {
    if (corners.empty()) return;
    Batch& batch = NewBatch({}, color);
    for (const Vec2 corner : corners) {
        batch.indices.push_back(static_cast<int>(batch.vertices.size()));
        batch.vertices.push_back({placement.toScreenSquashed.Point(corner)});
    }
}

// Uses `toScreen`, not the squashed transform that places the shapes, so a squash does not change
// the density that text is rendered for.
float Painter::Density() const { return std::max(Length(placement.toScreen.x), Length(placement.toScreen.y)); }

Batch& Painter::NewBatch(const std::shared_ptr<Texture>& texture, Color color) {
    color.a *= placement.opacity;
    // The reference points into the vector and holds only until the next batch is added.
    return picture.batches.emplace_back(Batch{texture, glm::clamp(color, 0.f, 1.f), placement.clip});
}
