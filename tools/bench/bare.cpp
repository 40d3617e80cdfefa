// The yardstick for launch time and memory: the game's window and audio, and nothing else.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

int main() {
    SDL_Rect display;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
    const int height = std::min(1334, display.h * 9 / 10);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 750 / 1334,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer || Mix_OpenAudioDevice(32000, MIX_DEFAULT_FORMAT, 1, 1024, nullptr, 0) != 0) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Log("first frame");
    SDL_Quit();
    return 0;
}
