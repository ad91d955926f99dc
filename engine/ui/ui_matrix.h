// An affine map of UI space: local rect coordinates (y up) to the play area's pixels (y down).
// UI elements may be rotated about any axis (a card flipped about y squashes in x), so the map
// is 3D; only x and y of the result are drawn.
#pragma once

#include "engine/core/math.h"

namespace engine::ui {

struct UiMatrix {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  // Translate * rotate * scale, the order a Transform applies its local pose.
  static UiMatrix TRS(Vec3 position, Quat rotation, Vec3 scale);
  friend UiMatrix operator*(const UiMatrix &a, const UiMatrix &b);

  Vec3 Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
  }
  Vec2 ApplyXY(Vec2 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + t.x, m[1][0] * p.x + m[1][1] * p.y + t.y};
  }
  // The local point on the element's plane (z = 0) that lands on `screen`; false when the
  // element is seen edge-on and no single point does.
  bool InverseXY(Vec2 screen, Vec2 &local) const;
};

} // namespace engine::ui
