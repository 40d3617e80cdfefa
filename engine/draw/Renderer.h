#pragma once

#include <memory>

#include "engine/draw/DrawList.h"

struct SDL_Renderer;

/// Draws pictures on an SDL renderer, which must outlive it. Textures may die before or after it.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* output);
    ~Renderer();

    /// Draws the screen scaled into `target` (output pixels, y down), clipped to it and turned anticlockwise about its
    /// centre. Neither clears nor presents the output.
    void Draw(const DrawList& picture, const Rect& target, float degrees = 0);

private:
    struct State;
    std::unique_ptr<State> state;
};
