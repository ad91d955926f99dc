// The reference for the window's fixed costs: a bare SDL window with the renderer the game asks
// for (accelerated, render targets, the play area's logical size), clearing and presenting
// FRAMES frames at 60 a second, then quitting. scripts/bench times its first frame and its peak
// memory beside the game's.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 1;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window *window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer *renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  for (int i = 0; i < frames; ++i) {
    const Uint64 began = SDL_GetTicks64();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 40, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const Uint64 spent = SDL_GetTicks64() - began;
    if (i + 1 < frames && spent < 16) SDL_Delay(Uint32(16 - spent));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
