// MakeUpBookActivate: keeps the makeup book's pages inert until the face has been washed. Its
// cover is an invisible board over the book that takes every press while it is enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/book/pages.h"

namespace game {

class MakeUpBookActivate : public engine::Behaviour<MakeUpBookActivate> {
public:
  engine::Ref<engine::GameObject> canvasGroup; // the cover over the book
  engine::Ref<Book::Pages> makeUpBookPageController;

  void DeActivateBook();
  void ActivateBook();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void StopListening();
};

} // namespace game
