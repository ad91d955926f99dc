// Environment_Winter: on the ice rink the doll skates a round of marks to the skateboard's
// sound, each mark showing as she passes it.
//
// Story: the start shows the first bubbles and, 4 s later, the skating begins on its own → the
// last mark → second bubbles → the end.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "game/episodes/environment_base_class.h"

#include <vector>

namespace game {

class Environment_Winter : public engine::Behaviour<Environment_Winter, EnvironmentBaseClass> {
public:
  static constexpr float kSkatingDelay = 4;      // seconds after the start
  static constexpr float kHeightOverMark = 0.9f; // the doll's feet above each mark (world units)

  // ---- scene-wired ----------------------------------------------------------------------------
  std::vector<engine::Ref<engine::Transform>> SkatingPointsList; // in skating order, hidden
  engine::Ref<engine::GameObject> secondPopUp;

  // The start of this episode is its own: the log line, the bubbles and the skating (no start
  // analytics and no OnEnvironmentWorkingStart).
  void EnvironmentTasksStarted() override;

private:
  engine::Routine Skating();
};

} // namespace game
