/*
 * Reads a multiplier from the tag of each collider the needle meets, reports its worth in coins to
 * the level-complete screen and scales the zone up or down.
 */
#include "game/levelend/multiplier_arrow_script.h"

#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween.h"

#include <charconv>

namespace game {

std::optional<int> MultiplierArrowScript::ZoneMultiplier(std::string_view tag) {
  int value = 0;
  const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
  // Parsing stops at the first character that is no digit, so the end check turns away "3x" while
  // "3" gives 3.
  if (error != std::errc() || end != tag.data() + tag.size() || tag.empty()) return std::nullopt;
  return value;
}

void MultiplierArrowScript::OnTriggerEnter2D(engine::Collider2D &other) {
  const std::optional<int> multiplier = ZoneMultiplier(other.gameObject()->tag());
  if (!multiplier) return;
  if (LevelCompleteScript *screen = levelCompleteScript.get())
    screen->UpdateRewardMultiplier(*multiplier * screen->currentLevelCoinsEarned);
  engine::tween::Scale(other.transform(), 2, 0.25f);
}

void MultiplierArrowScript::OnTriggerExit2D(engine::Collider2D &other) {
  if (!ZoneMultiplier(other.gameObject()->tag())) return;
  engine::tween::Scale(other.transform(), 1.6f, 0.25f);
}

} // namespace game
