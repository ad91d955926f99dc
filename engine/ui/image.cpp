/*
 * Draws a sprite or a flat colour as a triangle fan. Draw fits the rect to the sprite if asked,
 * gets the filled outline from ComputeFill in 0 to 1 coordinates and maps each point into both the
 * rect and the sprite's uv, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// The pivot shares out the space left over: a 200x100 rect with aspect 1 and pivot 0.5 becomes 100
// wide and moves right by 50.
Rect FitAspect(Rect r, float aspect, Vec2 pivot) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  if (aspect > r.width / r.height) {
    const float height = r.width / aspect;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    const float width = r.height * aspect;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}
} // namespace

void Image::SetNativeSize() {
  RectTransform *rt = rectTransform();
  if (!sprite || !rt) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(sprite->width));
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(sprite->height));
}

void Image::Draw(UiDrawArgs &args) {
  Rect r = args.rect;
  if (preserveAspect && sprite && sprite->height > 0) {
    const RectTransform *rt = rectTransform();
    r = FitAspect(r, static_cast<float>(sprite->width) / static_cast<float>(sprite->height),
                  rt ? rt->pivot() : Vec2{0.5f, 0.5f});
  }
  // A simple image is a full horizontal fill, which yields the whole quad.
  const FillFan fan = type == ImageType::Filled
                          ? ComputeFill(fillMethod, fillOrigin, fillAmount, fillClockwise)
                          : ComputeFill(FillMethod::Horizontal, 0, 1, true);
  // An amount of 0 leaves no outline to draw.
  if (fan.count < 3) return;
  // The rect's size on the output: the matrix's scale along each of its axes.
  const Vec2 drawn{r.width * Vec2{args.matrix.m[0][0], args.matrix.m[1][0]}.Length(),
                   r.height * Vec2{args.matrix.m[0][1], args.matrix.m[1][1]}.Length()};
  const TextureHandle texture = sprite ? sprite->Texture(drawn) : TextureHandle{};
  if (sprite && sprite->Unusable()) return;
  const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  UiMesh &mesh = UiMesh::Scratch();
  mesh.Clear();
  for (int i = 0; i < fan.count; ++i) {
    const Vec2 p = fan.points[i];
    // The texture's v runs down from the picture's top; the rect's y runs up.
    mesh.AddVertex({r.x + p.x * r.width, r.y + p.y * r.height},
                   {uv.x + p.x * uv.width, uv.y + (1 - p.y) * uv.height});
  }
  // Every triangle shares point 0, so four points give (0, 1, 2) and (0, 2, 3).
  for (int i = 1; i + 1 < fan.count; ++i) mesh.AddTriangle(0, i, i + 1);
  mesh.Submit(args.context, texture, args.matrix, DrawColor(args.alpha));
}

} // namespace engine::ui
