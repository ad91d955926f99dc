// MemoryDiary::RotateBookPage: one leaf of the diary, with its two faces, as a clothing book's
// leaf has (game/book/rotate_book_page.h), drawn on the diary's canvas. A diary leaf carries one
// story card, which must read the right way on either half of the spread: `face` holds it and is
// turned half round about the vertical axis while the leaf lies on the left, which undoes the
// mirror of the leaf's own turn.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

#include <vector>

namespace game::MemoryDiary {

class RotateBookPage : public engine::Behaviour<RotateBookPage> {
public:
  engine::Ref<engine::ui::Image> PageImg; // the leaf's paper; found on this object when unset
  std::vector<engine::Ref<engine::GameObject>> objectsFirstPage; // shown while on the left
  std::vector<engine::Ref<engine::GameObject>> objectsLastPage;  // shown while on the right
  engine::SpritePtr FirstPage;         // paper while on the left; may be absent
  engine::SpritePtr LastPage;          // paper while on the right; may be absent
  engine::Ref<engine::Transform> face; // the content that reads on both halves; may be absent

  // The left-half paper when isFirstPage, else the right-half one; an absent sprite leaves the
  // paper as it is.
  void SetPageColor(bool isFirstPage);

protected:
  void Awake() override;
};

// The face switch of a leaf: its right-half look when `onRight`, else its left-half one. A leaf
// without a RotateBookPage logs and is left as it is.
void ActiveChildren(engine::Transform *leaf, bool onRight);

} // namespace game::MemoryDiary
