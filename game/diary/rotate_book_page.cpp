/*
 * Gives a diary leaf the look of the half it lies on by switching its paper, its two object lists
 * and the rotation of its content together.
 */
#include "game/diary/rotate_book_page.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::MemoryDiary {

void RotateBookPage::Awake() {
  if (!PageImg) PageImg = gameObject()->GetComponent<engine::ui::Image>();
}

void RotateBookPage::SetPageColor(bool isFirstPage) {
  const engine::SpritePtr &paper = isFirstPage ? FirstPage : LastPage;
  if (engine::ui::Image *image = PageImg.get(); image && paper) image->sprite = paper;
}

void ActiveChildren(engine::Transform *leaf, bool onRight) {
  if (!leaf) return;
  auto *page = leaf->gameObject()->GetComponent<RotateBookPage>();
  const std::string &name = leaf->gameObject()->name();
  if (!page) {
    engine::Log::Warning("[ActiveChildren] RotateBookPage component not found on " + name + "!");
    return;
  }
  page->SetPageColor(!onRight);
  for (const auto &object : page->objectsLastPage)
    if (object) object->SetActive(onRight);
  // This list is applied second, so an object in both lists follows this one and shows only on the
  // left.
  for (const auto &object : page->objectsFirstPage)
    if (object) object->SetActive(!onRight);
  // Both angles are absolute, so repeating a switch to the same side changes nothing.
  if (engine::Transform *face = page->face.get())
    face->SetLocalRotation(engine::Quat::AngleAxis(onRight ? 0.0f : 180.0f, {0, 1, 0}));
}

} // namespace game::MemoryDiary
