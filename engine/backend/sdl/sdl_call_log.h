// The SDL calls one frame of the renderer made, kept so that a benchmark can replay them through
// plain SDL: the engine's frame beside the bare cost of its drawing.
#pragma once

#include <SDL.h>
#include <cstddef>
#include <vector>

namespace engine {

class SdlCallLog {
public:
  void Clear(SDL_Color color);
  void Clip(const SDL_Rect *clip); // nullptr: none
  void Fill(const SDL_FRect &rect, SDL_Color color, SDL_BlendMode blend);
  // A copy as drawn, with the texture's modulation and blend mode at the time.
  void Copy(SDL_Texture *texture, const SDL_Rect &source, const SDL_FRect &dest, double angle,
            SDL_RendererFlip flip);
  void Geometry(SDL_Texture *texture, const SDL_Vertex *vertices, int vertexCount,
                const int *indices, int indexCount);

  // Issues the calls again, in order, on `renderer` (the one that made them: the textures are its).
  void Replay(SDL_Renderer *renderer) const;
  size_t size() const { return calls_.size(); }

private:
  enum class Kind { Clear, Clip, NoClip, Fill, Copy, CopyEx, Geometry };
  struct Call {
    Kind kind;
    SDL_Texture *texture = nullptr;
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect source{};
    SDL_FRect dest{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  std::vector<Call> calls_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

} // namespace engine
