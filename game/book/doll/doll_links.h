// What the doll needs of screens other modules build: the battle's style screen and the story
// episode's card. Each module derives its class from the link here (RandomScreenScript,
// EnvironmentBaseClass); until it exists the link is absent and the doll logs as it would for a
// missing scene object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace game {

// RandomScreenScript: which side the player picked.
enum class dollStyleSelected : int { leftSideSelected = 0, rightSideSelected = 1 };

class StyleScreenLink : public engine::Component {
public:
  static inline engine::Ref<StyleScreenLink> instance;
  dollStyleSelected dollStyleEnum = dollStyleSelected::leftSideSelected;
  // Brings the style screen back with the other doll coming to `position` (world).
  virtual void ReverseAnimateTheStyleScreen(engine::Vec3 position) = 0;
};

// EnvironmentBaseClass: the running story episode.
class EpisodeCardLink : public engine::Component {
public:
  static inline engine::Ref<EpisodeCardLink> Instance;
  engine::Ref<engine::Transform> characterTr; // the slot on the card that takes the doll
  virtual void MoveCardIn() = 0;
};

} // namespace game
