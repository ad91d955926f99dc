// Draws a sprite in the world with its object's full transform.
//
// The quad is the sprite's rectangle around its pivot, in world units (pixels / pixels-per-unit),
// carried through the object's position, rotation and scale (parents included) and projected
// orthographically: a turn about the vertical axis narrows the sprite by the cosine of the angle
// and mirrors it past 90 degrees, which is how a page turns.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/render/colorable.h"
#include "engine/render/draw.h"
#include "engine/render/screen_bounds.h"
#include "engine/render/sprite.h"

namespace engine {

struct SpriteRendererDef {
  std::string sprite = {}; // a name for SpriteLibrary::Get; empty for none
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
};

class SpriteRenderer final : public Behaviour<SpriteRenderer>,
                             public WorldDrawable,
                             public Colorable,
                             public ScreenBounds {
public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const SpriteRendererDef &def);

  SpritePtr sprite;
  // Mirrored about the pivot, as a negative scale would.
  bool flipX = false;
  bool flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  void SetSprite(std::string_view name); // through the current sprite library
  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  // The quad's corners in world space: bottom-left, bottom-right, top-right, top-left of the
  // picture as drawn (flips included). All at the position when there is no sprite.
  std::array<Vec3, 4> WorldCorners() const;
  // The corners' bounding box on the play area through the main camera (pixels, y down); nothing
  // without a camera or a sprite.
  std::optional<Rect> screenRect() const override;

  SortKey sortKey() const override { return {sortingLayer, sortingOrder}; }
  void DrawWorld(DrawContext &context) override;

protected:
  void OnEnable() override { registration_.Join(static_cast<WorldDrawable *>(this)); }
  void OnDisable() override { registration_.Leave(); }

private:
  Color color_ = Color::White();
  DrawRegistration registration_;
};

} // namespace engine
