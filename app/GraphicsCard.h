#pragma once

#include <SDL.h>

/// Whether GL in this window would be drawn by a graphics card rather than by the processor, judged without loading GL:
/// that costs more than the rest of the launch.
bool DrawsOnGraphicsCard(SDL_Window* window);

/// Whether SDL_RENDER_DRIVER names a renderer: an empty one leaves the choice to the game, as if it were unset.
bool RenderDriverNamed(const char* hint);
