// What the frame's drawing pass knows of the things it draws.
//
// World drawables (sprite renderers, particle systems) are sorted by sorting group, sorting layer,
// order in layer, then the order they were enabled, and drawn through the main camera (or into a
// capture of a world area). Screen drawables (UI canvases, the toast overlay) are drawn after the
// world, by their screen order. Components join the registry while enabled (DrawRegistration).
#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

namespace engine {

struct SortKey {
  int layer = 0;
  int order = 0;
  friend bool operator==(SortKey, SortKey) = default;
  friend auto operator<=>(SortKey, SortKey) = default; // layer first, then order
};

// Helpers for drawables; valid during one Draw call.
class DrawContext {
public:
  // World positions map through `camera` onto the renderer's output (a default view without one).
  DrawContext(Renderer &renderer, const Camera *camera);
  DrawContext(Renderer &renderer, const Camera *camera, WorldView view)
      : renderer_(renderer), camera_(camera), view_(view) {}
  Renderer &renderer() { return renderer_; }
  const Camera *camera() const { return camera_; }
  // World drawables place themselves with this, never with the camera: a capture of a world area
  // draws through a view of its own.
  const WorldView &view() const { return view_; }
  Vec2 WorldToOutput(Vec3 world) const { return view_.WorldToOutput(world); }

  // A sprite as the quad with these four corners in output pixels (bottom-left, bottom-right,
  // top-right, top-left), tinted, optionally flipped.
  void DrawSpriteQuad(const Sprite &sprite, const Vec2 corners[4], Color tint, bool flipX = false,
                      bool flipY = false);
  // A flat quad.
  void FillQuad(const Vec2 corners[4], Color color);
  // An upright texture (a text bitmap, a UI image) over a rectangle of output pixels.
  void DrawTexture(TextureHandle texture, Rect pixels, Color tint, Rect uv = {0, 0, 1, 1});

private:
  Renderer &renderer_;
  const Camera *camera_;
  WorldView view_;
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
  virtual int screenOrder() const = 0; // higher draws later (on top); below 0 under the world
  virtual void DrawScreen(DrawContext &context) = 0;
};

class Graphics;

// The lists the drawing pass walks, one per App; order of registration breaks ties. It also lends
// a null renderer's graphics to a run that has no backend (engine tests), so sprites still have
// sizes and captures still have pictures.
class DrawRegistry {
public:
  DrawRegistry();
  ~DrawRegistry();
  DrawRegistry(const DrawRegistry &) = delete;
  DrawRegistry &operator=(const DrawRegistry &) = delete;
  static DrawRegistry &Current();
  void Add(WorldDrawable *d);
  void Remove(WorldDrawable *d);
  void Add(ScreenDrawable *d);
  void Remove(ScreenDrawable *d);
  const std::vector<WorldDrawable *> &world() const { return world_; }
  const std::vector<ScreenDrawable *> &screen() const { return screen_; }

  Graphics &NullGraphics();

private:
  struct Fallback;
  std::vector<WorldDrawable *> world_;
  std::vector<ScreenDrawable *> screen_;
  std::unique_ptr<Fallback> fallback_;
};

// A drawable component's membership of the current registry: Join in OnEnable, Leave in
// OnDisable. It leaves by itself when destroyed (a world torn down at once disables nothing), and a
// copy made by Instantiate starts outside.
class DrawRegistration {
public:
  DrawRegistration() = default;
  DrawRegistration(const DrawRegistration &) {}
  DrawRegistration &operator=(const DrawRegistration &) { return *this; }
  ~DrawRegistration() { Leave(); }
  void Join(WorldDrawable *drawable);
  void Join(ScreenDrawable *drawable);
  void Leave();

private:
  DrawRegistry *registry_ = nullptr;
  WorldDrawable *world_ = nullptr;
  ScreenDrawable *screen_ = nullptr;
};

} // namespace engine
