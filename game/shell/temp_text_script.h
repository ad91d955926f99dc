// A debugging label on a sticker: its item id and its kind, on two lines.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/state/book_item_type.h"

namespace game {

class TempTextScript : public engine::Behaviour<TempTextScript> {
public:
  engine::Ref<engine::ui::Text> text; // this object's text when not wired

  void ShowDummyID(int myId, BookItemType itemType);

protected:
  void Awake() override;
};

} // namespace game
