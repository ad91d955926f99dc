// TasksCompletionBar: the points beside the doll that light up as clothing slots are filled.
// Lighting a point that is not fully lit bursts an emoji at it with a laugh and fades it in;
// points past the count fade out. More than two filled slots light every point.
//
// The bar's first child (the strip with the points) pops in once the level's book is there: on
// OnDressUpStarted, or when the bar is first shown after it, as the dress-up screen comes a
// second after the book. With the experiment "VipBtnSwapPosTest" at 1 the bar takes the place
// the special-dress button leaves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

#include <vector>

namespace game {

class TasksCompletionBar : public engine::Behaviour<TasksCompletionBar> {
public:
  static constexpr float kFadeSeconds = 0.5f;

  std::vector<engine::Ref<engine::ui::Image>> barPointsTr; // the points, in order
  bool IsInitialized = false;
  // Where the bar goes with "VipBtnSwapPosTest" at 1.
  engine::Vec2 swappedAnchors{1, 0.5f}, swappedPivot{0, 1}, swappedPosition{-125.55f, 457};

  void OnDressUpProgressUpdate(int count);
  void OnDressUpStarted(engine::GameObject *book);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void LightPoint(engine::ui::Image &point);
  void PopIn();
  bool poppedIn_ = false;
};

} // namespace game
