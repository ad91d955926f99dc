// Graphics: the UI elements that draw (images, texts) and that presses can land on.
#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/colorable.h"
#include "engine/render/draw.h"
#include "engine/ui/ui_matrix.h"

namespace engine::ui {

class RectTransform;

// What a graphic needs to draw itself: valid during one Draw call.
struct UiDrawArgs {
  DrawContext &context;
  const UiMatrix &matrix; // local space to play-area pixels
  Rect rect;              // the element's rect in local space
  float alpha;            // the canvas groups' alpha
  float canvasScale;      // pixels per canvas unit, for crisp text
};

class Graphic : public Component, public Colorable {
public:
  bool raycastTarget = true; // false: presses pass through it

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  // A multiplier the controls drive (pressed and disabled tints, a toggle's check mark), kept
  // apart from color so that a colour tween and a button's states never fight.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  RectTransform *rectTransform() const;

  virtual void Draw(UiDrawArgs &args) = 0;
  // Whether a point of the element's local space takes a press: inside the rect by default.
  virtual bool HitTest(Vec2 local, const Rect &rect) const { return rect.Contains(local); }

protected:
  Color DrawColor(float groupAlpha) const;

private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
};

// Scratch geometry for one draw call, in local space: reused, so that drawing allocates nothing
// once warm. Main thread only.
class UiMesh {
public:
  static UiMesh &Scratch();
  void Clear();
  int AddVertex(Vec2 local, Vec2 uv);
  void AddTriangle(int a, int b, int c);
  // Maps the vertices to the screen, colours them and draws them.
  void Submit(DrawContext &context, TextureHandle texture, const UiMatrix &matrix, Color color);

private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

} // namespace engine::ui
