#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Texture;

/// A RawImage that is rubbed away along strokes, and ends once enough of it is gone. The share counts every texel,
/// clear ones too, so a sparse picture needs a low `rate`.
class ScratchMask : public Component {
public:
    Event<> eraserStartEvent;
    Event<> eraserEndEvent;
    /// Finished, or locked by the level: all input is ignored.
    bool isEndEraser = false;

    /// Points from `mid` to `end` on the curve that `start` bends.
    static std::vector<Vec2> Beizier(Vec2 start, Vec2 mid, Vec2 end, int segments);
    /// The periodic check.
    void getTransparentPercent();
    void ClickUp();

    void Bind(Fields& f) override;
    void OnCreate() override;

protected:
    /// Both take screen pixels.
    void BeginStroke(Vec2 point);
    void ContinueStroke(Vec2 point);
    virtual void Checked(double /*percent*/) const {}

    /// In texels: the brush's radius, and how far its middle is drawn out to each side.
    int brushSize = 50;
    int stretch = 0;

private:
    void Clear(Vec2 point);

    std::shared_ptr<Texture> MyTex;
    int rate = 90;
    long colorA = 0;  ///< Texels cleared.
    bool isStartEraser = false;
    std::optional<Vec2> lastPos;
    Vec2 penultPos{};
};

/// The level feeds it with a dragged object.
class Erase final : public ScratchMask {
public:
    void StarClick(SceneObject obj);
    void DragObj(SceneObject obj);
};

/// A finger on the picture itself feeds it.
class EraseMask final : public ScratchMask {
public:
    bool TakesPresses() const override { return true; }
    void OnPointerDown(Pointer& pointer) override { BeginStroke(pointer.position); }
    void OnPointerDrag(Pointer& pointer) override { ContinueStroke(pointer.position); }
    void OnPointerUp(Pointer&) override { ClickUp(); }
};

/// The level feeds it with screen positions, all in one stroke. Its brush is drawn out sideways.
class EraseMask_Box final : public ScratchMask {
public:
    void StartPos(Vec2 _pos) { BeginStroke(_pos); }
    void ContinuePos(Vec2 _pos) { ContinueStroke(_pos); }
    /// Starts the stroke where `brush` stands, or carries it on to there.
    void Follow(SceneObject brush);

    void Bind(Fields& f) override;

private:
    void Checked(double percent) const override;

    bool _isfirst = false;
};
