/*
 * Builds, chains and inverts the affine maps that carry local points to the screen.
 */
#include "engine/ui/ui_matrix.h"

#include <cmath>

namespace engine::ui {

UiMatrix UiMatrix::TRS(Vec3 position, Quat q, Vec3 s) {
  // The formulas expect a unit quaternion. Each scale factor multiplies a whole column, so scaling
  // acts before rotation.
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  UiMatrix r;
  r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[0][1] = 2 * (xy - wz) * s.y;
  r.m[0][2] = 2 * (xz + wy) * s.z;
  r.m[1][0] = 2 * (xy + wz) * s.x;
  r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  r.m[1][2] = 2 * (yz - wx) * s.z;
  r.m[2][0] = 2 * (xz - wy) * s.x;
  r.m[2][1] = 2 * (yz + wx) * s.y;
  r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  r.t = position;
  return r;
}

UiMatrix operator*(const UiMatrix &a, const UiMatrix &b) {
  UiMatrix r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  // b acts first, so its translation also goes through a's matrix and offset.
  r.t = a.Apply(b.t);
  return r;
}

bool UiMatrix::InverseXY(Vec2 screen, Vec2 &local) const {
  const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // A card turned 90 degrees about y has m[0][0] and m[1][0] near 0, so det vanishes and local is
  // left untouched.
  if (std::fabs(det) < 1e-8f) return false;
  const float dx = screen.x - t.x, dy = screen.y - t.y;
  local = {(m[1][1] * dx - m[0][1] * dy) / det, (m[0][0] * dy - m[1][0] * dx) / det};
  return true;
}

} // namespace engine::ui
