// MultiplierArrowScript: the meter's needle. Each zone of the meter is a trigger collider whose
// tag is its multiplier as a decimal integer; the needle entering a zone tells the screen the
// zone's worth (tag × the level's coins) and swells the zone, leaving it shrinks it back. A
// zone whose tag is not a number is skipped.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_handlers.h"
#include "game/levelend/level_complete_script.h"

#include <optional>
#include <string_view>

namespace game {

class MultiplierArrowScript : public engine::Behaviour<MultiplierArrowScript>,
                              public engine::TriggerHandler {
public:
  engine::Ref<LevelCompleteScript> levelCompleteScript;

  // A zone's multiplier from its tag: a whole decimal number, else none.
  static std::optional<int> ZoneMultiplier(std::string_view tag);

  void OnTriggerEnter2D(engine::Collider2D &other) override;
  void OnTriggerExit2D(engine::Collider2D &other) override;
};

} // namespace game
