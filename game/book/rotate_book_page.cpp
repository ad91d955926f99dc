#include "game/book/rotate_book_page.h"

#include "engine/core/game_object.h"

namespace game::Book {

void RotateBookPage::Awake() {
  if (!PageImg) PageImg = GetComponent<engine::SpriteRenderer>();
}

void RotateBookPage::SetPageColor(bool isFirstPage) {
  // A leaf that has never been active (a face of a template) has not looked for its image yet.
  if (!PageImg) PageImg = GetComponent<engine::SpriteRenderer>();
  const engine::SpritePtr &sprite = isFirstPage ? FirstPage : LastPage;
  if (PageImg && sprite) PageImg->sprite = sprite;
}

void ActiveChildren(engine::Transform *leaf, bool shouldActive) {
  if (!leaf) return;
  auto *page = leaf->gameObject()->GetComponentInChildren<RotateBookPage>(true);
  if (!page) return;
  page->SetPageColor(!shouldActive);
  for (const auto &object : page->objectsLastPage)
    if (object) object->SetActive(shouldActive);
  for (const auto &object : page->objectsFirstPage)
    if (object) object->SetActive(!shouldActive);
}

} // namespace game::Book
