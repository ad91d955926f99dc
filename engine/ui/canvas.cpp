/*
 * Sizes, orders and draws screen canvases. A root canvas takes its scale from its CanvasScaler,
 * fits its own rect to the screen and then writes the rects of everything below it; nested
 * canvases take scale, size and camera from the outermost one. Enabling a canvas adds it to a
 * shared list, from which UpdateAllLayouts refreshes stale roots and SortingCanvases builds the
 * drawing order. DrawScreen walks the canvas with a visitor, so layouts should be updated before
 * drawing.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Enabled canvases in the order they were enabled, which breaks ties of sortingOrder the way
// the draw registry does. Refs, because a run torn down at once disables nothing.
std::vector<Ref<Canvas>> &Enabled() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// Draws the enabled graphics of each visited node, and changes the renderer's clip only when the
// next graphic needs a different one. The destructor removes a clip left set, so it cannot cut off
// what is drawn afterwards.
class DrawVisitor final : public UiVisitor {
public:
  DrawVisitor(DrawContext &context, float scale) : context_(context), scale_(scale) {}
  ~DrawVisitor() override {
    if (clipped_) context_.renderer().SetClip(std::nullopt);
  }

  void Visit(const UiNode &node) override {
    if (!node.drawsGraphics || !node.placement.hasRect) return;
    const auto &components = node.object.components();
    for (size_t i = 0; i < components.size(); ++i) {
      auto *graphic = dynamic_cast<Graphic *>(components[i].get());
      if (!graphic || !graphic->isActiveAndEnabled()) continue;
      SetClip(node);
      UiDrawArgs args{context_, node.placement.matrix, node.placement.rect, node.group.alpha,
                      scale_};
      graphic->Draw(args);
    }
  }

private:
  void SetClip(const UiNode &node) {
    // Clip rects are compared only while clipping is on; with it off on both sides, clip_ is stale
    // and means nothing.
    if (node.clipped == clipped_ && (!clipped_ || node.clip == clip_)) return;
    clipped_ = node.clipped;
    clip_ = node.clip;
    context_.renderer().SetClip(clipped_ ? std::optional<Rect>(clip_) : std::nullopt);
  }

  DrawContext &context_;
  float scale_;
  bool clipped_ = false;
  Rect clip_;
};
} // namespace

bool Canvas::isRootCanvas() const {
  for (const Transform *t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas *Canvas::rootCanvas() const {
  // The loop has no early exit, so the outermost canvas wins; with none above, the canvas is its
  // own root.
  Canvas *root = const_cast<Canvas *>(this);
  for (const Transform *t = transform()->parent(); t; t = t->parent())
    if (auto *c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::sortsItself() const { return overrideSorting || isRootCanvas(); }

float Canvas::ScaleFactorAsRoot() const {
  const auto *scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  const float s = scaler->ScaleFactorFor(screenSize);
  // Callers divide by this factor, so zero, negative or NaN results fall back to 1.
  return s > 0 ? s : 1;
}

float Canvas::scaleFactor() const { return rootCanvas()->ScaleFactorAsRoot(); }

Vec2 Canvas::size() const {
  const Canvas *root = rootCanvas();
  // A 1920x1080 screen at scale 2 is 960x540 canvas units.
  return root->screenSize / root->ScaleFactorAsRoot();
}

Camera *Canvas::eventCamera() const {
  const Canvas *root = rootCanvas();
  return root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera.get() : nullptr;
}

void Canvas::DriveRootRect() {
  auto *rt = GetComponent<RectTransform>();
  if (!rt) return;
  const float s = ScaleFactorAsRoot();
  // Both anchors sit at one point, so sizeDelta alone sets the size. On a 1920x1080 screen at
  // scale 2 the rect is 960x540 units, centred at pixel (960, 540), and the scale below brings it
  // back to full screen size.
  rt->anchorMin_ = {};
  rt->anchorMax_ = {};
  rt->pivot_ = {0.5f, 0.5f};
  rt->sizeDelta_ = screenSize / s;
  rt->anchoredPosition_ = screenSize / 2;
  rt->imageWritten_ = false;
  rt->WriteImage(nullptr);
  transform()->SetLocalRotation(Quat::Identity());
  // The negative y scale flips the vertical axis between canvas and screen.
  transform()->SetLocalScale({s, -s, 1});
}

void Canvas::UpdateLayout() {
  auto *rt = GetComponent<RectTransform>();
  if (!rt || !isRootCanvas()) return;
  DriveRootRect();
  // Taken after DriveRootRect, since the children's rects are worked out from the root's new one.
  const Rect canvasRect = rt->RectIn(nullptr);
  for (Transform *child : transform()->children()) {
    auto write = [](RectTransform &r, const Rect *parentRect) { r.WriteImage(parentRect); };
    RectTransform::ForEachBelow<true>(*child, &canvasRect, write);
  }
  // The three values LayoutIsCurrent compares. Keeping the scale as well catches a changed scaler
  // setting when neither the screen nor the object structure has changed.
  laidOutAt_ = World::Current().structureVersion();
  laidOutScreen_ = screenSize;
  laidOutScale_ = ScaleFactorAsRoot();
}

bool Canvas::LayoutIsCurrent() const {
  return laidOutAt_ == World::Current().structureVersion() && laidOutScreen_ == screenSize &&
         laidOutScale_ == ScaleFactorAsRoot();
}

void Canvas::DrawScreen(DrawContext &context) {
  if (!isActiveAndEnabled() || !sortsItself()) return;
  DrawVisitor visitor(context, scaleFactor());
  WalkCanvas(*this, visitor);
}

void Canvas::OnEnable() {
  // A canvas destroyed without OnDisable leaves a dead Ref behind, which is cleared out here.
  std::erase_if(Enabled(), [](const Ref<Canvas> &c) { return !c; });
  Enabled().emplace_back(this);
  registration_.Join(static_cast<ScreenDrawable *>(this));
  // Gives the rects valid values at once, without waiting for the next UpdateAllLayouts.
  if (isRootCanvas()) UpdateLayout();
}

void Canvas::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Canvas> &c) { return !c || c.get() == this; });
  registration_.Leave();
}

// Lists the canvases that sort themselves, lowest sortingOrder first. Only strictly greater
// neighbours swap, so orders 1, 0, 1 become 0, 1, 1 with the two 1s still in the order they were
// enabled.
void Canvas::SortingCanvases(std::vector<Canvas *> &out) {
  out.clear();
  for (const Ref<Canvas> &ref : Enabled())
    if (Canvas *c = ref.get(); c && c->isActiveAndEnabled() && c->sortsItself()) out.push_back(c);
  // Insertion sort: stable, and unlike std::stable_sort it never allocates.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
      std::swap(out[j - 1], out[j]);
}

void Canvas::UpdateAllLayouts() {
  // A nested canvas never records a layout of its own, so it usually passes the staleness test and
  // is stopped by isRootCanvas.
  for (size_t i = 0; i < Enabled().size(); ++i)
    if (Canvas *c = Enabled()[i].get();
        c && c->isActiveAndEnabled() && !c->LayoutIsCurrent() && c->isRootCanvas())
      c->UpdateLayout();
}

GameObject *CreateCanvas(std::string name, const CanvasDef &def) {
  GameObject *object = GameObject::Create(std::move(name));
  // Added before the Canvas, as is the configured scaler, because Canvas::OnEnable lays out at
  // once and needs both the rect and the scale.
  object->AddComponent<RectTransform>();
  auto *scaler = object->AddComponent<CanvasScaler>();
  scaler->referenceResolution = def.referenceResolution;
  scaler->matchWidthOrHeight = def.matchWidthOrHeight;
  auto *canvas = object->AddComponent<Canvas>();
  canvas->renderMode = def.renderMode;
  canvas->sortingOrder = def.sortingOrder;
  return object;
}

} // namespace engine::ui
