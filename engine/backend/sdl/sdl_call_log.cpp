/*
 * Records drawing calls as values and issues them again in the same order. Vertices and indices of
 * all geometry calls share two growing arrays, and each call keeps its offsets into them. Textures
 * are kept as bare pointers, so they must still exist when Replay runs.
 */
#include "engine/backend/sdl/sdl_call_log.h"

namespace engine {

void SdlCallLog::Clear(SDL_Color color) { calls_.push_back({.kind = Kind::Clear, .color = color}); }

// The rectangle is copied into the entry's source field, so the caller's may be a temporary.
void SdlCallLog::Clip(const SDL_Rect *clip) {
  if (clip)
    calls_.push_back({.kind = Kind::Clip, .source = *clip});
  else
    calls_.push_back({.kind = Kind::NoClip});
}

void SdlCallLog::Fill(const SDL_FRect &rect, SDL_Color color, SDL_BlendMode blend) {
  calls_.push_back({.kind = Kind::Fill, .color = color, .blend = blend, .dest = rect});
}

void SdlCallLog::Copy(SDL_Texture *texture, const SDL_Rect &source, const SDL_FRect &dest,
                      double angle, SDL_RendererFlip flip) {
  // The kind remembers which SDL function was used, so a plain copy is not replayed through the
  // rotating one.
  Call call{.kind = angle == 0 && flip == SDL_FLIP_NONE ? Kind::Copy : Kind::CopyEx,
            .texture = texture,
            .source = source,
            .dest = dest,
            .angle = angle,
            .flip = flip};
  // Tint, alpha and blend mode are read back from the texture, so the log call must come before
  // anything changes them for the next draw.
  SDL_GetTextureColorMod(texture, &call.color.r, &call.color.g, &call.color.b);
  SDL_GetTextureAlphaMod(texture, &call.color.a);
  SDL_GetTextureBlendMode(texture, &call.blend);
  calls_.push_back(call);
}

void SdlCallLog::Geometry(SDL_Texture *texture, const SDL_Vertex *vertices, int vertexCount,
                          const int *indices, int indexCount) {
  // Offsets are taken before the append and stay valid when the arrays move. After a first call of
  // 4 vertices and 6 indices, the next starts at 4 and 6; its indices count from its own first
  // vertex and need no shift.
  Call call{.kind = Kind::Geometry,
            .texture = texture,
            .firstVertex = vertices_.size(),
            .vertexCount = size_t(vertexCount),
            .firstIndex = indices_.size(),
            .indexCount = size_t(indexCount)};
  if (texture) SDL_GetTextureBlendMode(texture, &call.blend);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
  calls_.push_back(call);
}

void SdlCallLog::Replay(SDL_Renderer *renderer) const {
  for (const Call &c : calls_) {
    switch (c.kind) {
    case Kind::Clear:
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderClear(renderer);
      break;
    case Kind::Clip: SDL_RenderSetClipRect(renderer, &c.source); break;
    case Kind::NoClip: SDL_RenderSetClipRect(renderer, nullptr); break;
    case Kind::Fill:
      // Fills differ in blend mode, so each replayed fill sets its own.
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer, &c.dest);
      break;
    case Kind::Copy:
    case Kind::CopyEx:
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_SetTextureBlendMode(c.texture, c.blend);
      if (c.kind == Kind::Copy)
        SDL_RenderCopyF(renderer, c.texture, &c.source, &c.dest);
      else
        SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.dest, c.angle, nullptr, c.flip);
      break;
    case Kind::Geometry:
      if (c.texture) {
        // The tint is in the vertices; modulation left by an earlier copy of this texture would
        // multiply into it.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_SetTextureBlendMode(c.texture, c.blend);
      }
      SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, int(c.vertexCount),
                         indices_.data() + c.firstIndex, int(c.indexCount));
      break;
    }
  }
}

} // namespace engine
