// The outline of a partly filled image (a progress bar, a radial timer), as exact geometry in
// the image's unit square: x and y 0..1, y up. Fill origins are numbered as the content numbers
// them, per method.
#pragma once

#include "engine/core/math.h"

namespace engine::ui {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// A triangle fan: triangles (points[0], points[i], points[i + 1]). Empty when nothing shows.
struct FillFan {
  Vec2 points[8];
  int count = 0;
};

// Radial fills sweep from the origin's side (Radial360), or across the half or quarter facing
// away from it (Radial180, Radial90), clockwise as seen on screen unless told otherwise. Angles
// are measured in the unit square, so a quarter of a Radial360 fill reaches exactly a corner.
FillFan ComputeFill(FillMethod method, int origin, float amount, bool clockwise);

} // namespace engine::ui
