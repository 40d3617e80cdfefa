#pragma once

#include <string>
#include <vector>

#include "core/BaseManager.h"
#include "engine/base/Event.h"

/// Draws freehand lines, as children of its object, wherever the finger is over the board.
class Draw final : public SingletonBehaviour<Draw> {
public:
    /// Raised after each finished line.
    static inline Event<> finishDraw;
    /// The finished lines; the handles of cleared ones are empty.
    std::vector<SceneObject> listLine;

    /// Destroys everything in the scene that is tagged "Line".
    static void ClearAll();

    void Bind(Fields& f) override;
    void OnUpdate(float dt) override;
    /// The release may pass unseen.
    void OnDisable() override { currentLine = {}; }

private:
    void BeginLine();
    void Extend(Vec2 point);
    void EndLine();

    std::string drawName = "Backboard_2";
    Color lineColor = Rgb(0);
    SceneObject currentLine;
};
