// One leaf of a book, with its two faces: the face seen while the leaf lies on the right half
// of the spread, and the one seen once it has been turned onto the left half.
//
// The leaf turns about the spine (its page root's origin); drawn in 2D, a turn about the
// vertical axis narrows it by the cosine of the angle and mirrors it past 90 degrees, so the
// left-face content is authored turned half round about the vertical axis and reads the right
// way once the leaf lies on the left.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace game::Book {

class Pages;

class RotateBookPage : public engine::Behaviour<RotateBookPage> {
public:
  engine::Ref<engine::SpriteRenderer> PageImg; // the leaf's background; found on this object
  engine::Ref<Pages> pages;                    // the owning book
  std::vector<engine::Ref<engine::GameObject>> objectsFirstPage; // shown while on the left
  std::vector<engine::Ref<engine::GameObject>> objectsLastPage;  // shown while on the right
  engine::SpritePtr FirstPage; // background while on the left; may be absent
  engine::SpritePtr LastPage;  // background while on the right; may be absent

  // The left-face background when isFirstPage, else the right-face one; an absent sprite
  // leaves the background as it is.
  void SetPageColor(bool isFirstPage);

protected:
  void Awake() override;
};

// The face switch of a leaf: the right-hand face when `shouldActive`, else the left-hand one.
// A leaf without a RotateBookPage among its descendants is left alone.
void ActiveChildren(engine::Transform *leaf, bool shouldActive);

} // namespace game::Book
