/*
 * Writes an id and a type name into a text component, which Awake looks up unless one is already
 * wired.
 */
#include "game/shell/temp_text_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <string>

namespace game {

void TempTextScript::Awake() {
  if (!text) text = GetComponent<engine::ui::Text>();
}

void TempTextScript::ShowDummyID(int myId, BookItemType itemType) {
  if (!text) {
    engine::Log::Warning("[TempTextScript] no Text on '" + name() + "'");
    return;
  }
  text->text = std::to_string(myId) + "\n" + std::string(BookItemTypeName(itemType));
}

} // namespace game
