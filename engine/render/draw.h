// What the frame's drawing pass knows of the things it draws.
//
// World drawables (sprite renderers, particle systems) are sorted by sorting layer, then order in
// layer, then by the order they were enabled, and drawn through the main camera. Screen drawables
// (UI canvases, the toast overlay) are drawn after the world, by their sorting order. Components
// register themselves while enabled.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;

struct SortKey {
  int layer = 0;
  int order = 0;
  friend bool operator==(SortKey, SortKey) = default;
};

// Helpers for drawables; valid during one Draw call.
class DrawContext {
public:
  DrawContext(Renderer &renderer, const Camera *camera) : renderer_(renderer), camera_(camera) {}
  Renderer &renderer() { return renderer_; }
  const Camera *camera() const { return camera_; }
  // A sprite as the quad with these four corners in output pixels (bottom-left, bottom-right,
  // top-right, top-left), tinted, optionally flipped.
  void DrawSpriteQuad(const Sprite &sprite, const Vec2 corners[4], Color tint, bool flipX = false,
                      bool flipY = false);
  // A flat quad.
  void FillQuad(const Vec2 corners[4], Color color);

private:
  Renderer &renderer_;
  const Camera *camera_;
};

class WorldDrawable {
public:
  virtual ~WorldDrawable() = default;
  virtual SortKey sortKey() const = 0;
  virtual void DrawWorld(DrawContext &context) = 0;
};

class ScreenDrawable {
public:
  virtual ~ScreenDrawable() = default;
  virtual int screenOrder() const = 0; // higher draws later (on top)
  virtual void DrawScreen(DrawContext &context) = 0;
};

// The lists the drawing pass walks; a drawable adds itself when enabled and removes itself when
// disabled. Order of registration breaks ties.
class DrawRegistry {
public:
  static DrawRegistry &Current();
  void Add(WorldDrawable *d);
  void Remove(WorldDrawable *d);
  void Add(ScreenDrawable *d);
  void Remove(ScreenDrawable *d);
  const std::vector<WorldDrawable *> &world() const { return world_; }
  const std::vector<ScreenDrawable *> &screen() const { return screen_; }

private:
  std::vector<WorldDrawable *> world_;
  std::vector<ScreenDrawable *> screen_;
};

} // namespace engine
