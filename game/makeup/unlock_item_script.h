// UnlockItemScript: the reward chest after dress-up on levels 3, 4 and 5. It opens a chest,
// shows the makeup tool that becomes available on that level (eye shade, lashes, lenses),
// unlocks the padlocks around it and waits for a tap before the makeup step goes on. Each tool
// is announced at most once per run of the app, and never on the second halves of a level.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/makeup/tube_and_tissue_drag_controller.h"

#include <optional>
#include <vector>

namespace game {

enum class RewardType : int { EyeLash = 0, EyeLens = 1, EyeShade = 2 };

class UnlockItemScript : public engine::Behaviour<UnlockItemScript> {
public:
  // Once per run of the app, for each tool (cleared by LevelStatics::ResetProcess).
  static inline bool shownEyeShades = false, shownEyeLashes = false, shownEyeLens = false;

  // Scene-wired.
  engine::Ref<engine::ui::CanvasGroup> mainCanvasGroup, tapToContinueText, boxTr, boxBaseFront,
      boxInsideLayer, lockedPanelHud;
  engine::Ref<engine::Transform> boxLidTr, rotatingGlow, unlockedItemTr, unlockedItemTargetTr,
      openedLocks, closedLocks;
  engine::SpritePtr eyeShade, eyeLash, eyeLens;
  std::vector<engine::Ref<engine::ui::Image>> rewardItemUnlockedImgs;
  engine::Ref<TubeAndTissueDragController> tubeController;

  // Run-time.
  RewardType rewardType = RewardType::EyeShade;
  bool IsOpenedChest = false;
  bool clickedOnChestPanel = false;
  bool isClickedContinueAlready = false;
  float screenShowDuration = 1; // the reward sound's length / 1.5

  // The tool a dress-up completed at `levelNum` announces, unless already announced this run.
  static std::optional<RewardType> RewardFor(int levelNum);

  void Open();
  void Close();
  void OnChestTapped(); // the chest button: opens it, or once open, closes the screen

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnDressUpCompleted();
  void UnlockLocks();
  engine::Transform *Screen() const; // the first child
  bool Listens() const;              // not on the second halves
};

} // namespace game
