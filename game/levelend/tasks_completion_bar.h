// TasksCompletionBar: the points beside the doll that light up as clothing slots are filled.
// Lighting a point that is not fully lit bursts an emoji at it with a laugh and fades it in;
// points past the count fade out. More than two filled slots light every point.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

#include <vector>

namespace game {

class TasksCompletionBar : public engine::Behaviour<TasksCompletionBar> {
public:
  static constexpr float kFadeSeconds = 0.5f;

  std::vector<engine::Ref<engine::ui::Image>> barPointsTr; // the points, in order
  bool IsInitialized = false;

  void OnDressUpProgressUpdate(int count);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void LightPoint(engine::ui::Image &point);
};

} // namespace game
