/*
 * Tracks which objects want drawing and turns quads into triangles for the renderer. A
 * DrawRegistration joins its drawable to the current App's registry and takes it out of that same
 * registry later. DrawContext fixes the view for one pass, and its helpers share one index
 * pattern, so their corners must come in the same order: bottom-left, bottom-right, top-right,
 * top-left.
 */
#include "engine/render/draw.h"

#include "engine/app/app.h"
#include "engine/render/graphics.h"
#include "engine/render/null_renderer.h"

#include <algorithm>

namespace engine {

// --- Registry -------------------------------------------------------------------------------

struct DrawRegistry::Fallback {
  // Must stay declared before graphics, which is built from a reference to it.
  NullRenderer renderer;
  Graphics graphics{renderer};
};

DrawRegistry::DrawRegistry() = default;
// Defined here, below Fallback, so that the type is complete when its owner is destroyed.
DrawRegistry::~DrawRegistry() = default;

DrawRegistry &DrawRegistry::Current() { return App::Current().draws(); }

void DrawRegistry::Add(WorldDrawable *d) {
  // A drawable already listed is not added again, so it is not drawn twice and one Remove is
  // enough.
  if (std::find(world_.begin(), world_.end(), d) == world_.end()) world_.push_back(d);
}
void DrawRegistry::Remove(WorldDrawable *d) { std::erase(world_, d); }
void DrawRegistry::Add(ScreenDrawable *d) {
  if (std::find(screen_.begin(), screen_.end(), d) == screen_.end()) screen_.push_back(d);
}
void DrawRegistry::Remove(ScreenDrawable *d) { std::erase(screen_, d); }

Graphics &DrawRegistry::NullGraphics() {
  // Built on first request, so a registry that never needs it creates no null renderer.
  if (!fallback_) fallback_ = std::make_unique<Fallback>();
  return fallback_->graphics;
}

void DrawRegistration::Join(WorldDrawable *drawable) {
  // A registration holds one drawable at a time; joining again first drops the earlier one, of
  // either kind.
  Leave();
  // Remembered so that Leave goes back to this registry even if another App is current by then.
  // The registry must outlive the registration.
  registry_ = &DrawRegistry::Current();
  world_ = drawable;
  registry_->Add(drawable);
}

void DrawRegistration::Join(ScreenDrawable *drawable) {
  Leave();
  registry_ = &DrawRegistry::Current();
  screen_ = drawable;
  registry_->Add(drawable);
}

void DrawRegistration::Leave() {
  // Makes a repeated Leave, or one without a Join, do nothing.
  if (!registry_) return;
  if (world_) registry_->Remove(world_);
  if (screen_) registry_->Remove(screen_);
  registry_ = nullptr;
  world_ = nullptr;
  screen_ = nullptr;
}

// --- Drawing helpers ------------------------------------------------------------------------

namespace {
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
} // namespace

DrawContext::DrawContext(Renderer &renderer, const Camera *camera)
    : renderer_(renderer), camera_(camera) {
  // Without a camera only the output size is set; the rest of the view keeps its defaults.
  const Vec2 size{float(renderer.width()), float(renderer.height())};
  if (camera)
    view_ = WorldView::ForCamera(*camera, size);
  else
    view_.outputSize = size;
}

void DrawContext::DrawSpriteQuad(const Sprite &sprite, const Vec2 corners[4], Color tint,
                                 bool flipX, bool flipY) {
  float u0 = sprite.uv.x, u1 = sprite.uv.x + sprite.uv.width;
  float v0 = sprite.uv.y, v1 = sprite.uv.y + sprite.uv.height; // v0 is the top of the picture
  // Flipping swaps texture coordinates and leaves the corners alone, so the quad keeps its place
  // and shape.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const Vertex vertices[4] = {{corners[0], tint, {u0, v1}},
                              {corners[1], tint, {u1, v1}},
                              {corners[2], tint, {u1, v0}},
                              {corners[3], tint, {u0, v0}}};
  // The texture is asked for at the drawn size, taken from edge lengths so that rotation does not
  // matter: an edge from (0,0) to (3,4) counts as 5 wide.
  const TextureHandle texture =
      sprite.Texture({(corners[1] - corners[0]).Length(), (corners[3] - corners[0]).Length()});
  if (sprite.Unusable()) return;
  renderer_.DrawTriangles(texture, vertices, kQuadIndices);
}

void DrawContext::FillQuad(const Vec2 corners[4], Color color) {
  const Vertex vertices[4] = {{corners[0], color, {0, 1}},
                              {corners[1], color, {1, 1}},
                              {corners[2], color, {1, 0}},
                              {corners[3], color, {0, 0}}};
  // The empty handle stands for no texture, so the colour alone fills the quad.
  renderer_.DrawTriangles(TextureHandle{}, vertices, kQuadIndices);
}

void DrawContext::DrawTexture(TextureHandle texture, Rect pixels, Color tint, Rect uv) {
  const float l = pixels.x, r = pixels.x + pixels.width;
  // Pixel y grows downwards, so the rect's y is its top edge and pairs with v0, the top of the
  // picture.
  const float t = pixels.y, b = pixels.y + pixels.height;
  const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  const Vertex vertices[4] = {{{l, b}, tint, {u0, v1}},
                              {{r, b}, tint, {u1, v1}},
                              {{r, t}, tint, {u1, v0}},
                              {{l, t}, tint, {u0, v0}}};
  renderer_.DrawTriangles(texture, vertices, kQuadIndices);
}

} // namespace engine
