/*
 * Gives graphics their final colour and a shared triangle buffer, which a caller clears, fills in
 * local space and submits once.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform *Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
          color_.a * tint_.a * groupAlpha};
}

UiMesh &UiMesh::Scratch() {
  static UiMesh mesh;
  return mesh;
}

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
}

int UiMesh::AddVertex(Vec2 local, Vec2 uv) {
  // The white is never drawn, as Submit sets every vertex's colour.
  vertices_.push_back({local, Color::White(), uv});
  return static_cast<int>(vertices_.size()) - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void UiMesh::Submit(DrawContext &context, TextureHandle texture, const UiMatrix &matrix,
                    Color color) {
  if (indices_.empty()) return;
  // Positions are overwritten in place, so submitting again without Clear and new vertices would
  // apply the matrix twice.
  for (Vertex &v : vertices_) {
    v.position = matrix.ApplyXY(v.position);
    v.color = color;
  }
  context.renderer().DrawTriangles(texture, vertices_, indices_);
}

} // namespace engine::ui
