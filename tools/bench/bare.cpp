// The yardstick for launch time and memory: a bare SDL window of the given size that shows one cleared frame and
// quits, as any SDL program would.
//
//   bench_bare WIDTH HEIGHT

#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]),
                                          std::atoi(argv[2]), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Quit();
    return 0;
}
