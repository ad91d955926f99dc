// GameTasksManager: a row of task icons in the top bar. A scene has two: the dress-up row, whose
// icons are the level's steps (dress-up, makeup on levels 3 to 5, the story) and turn green as
// each step begins, and the makeup row, one icon per makeup tool of the level, which lights the
// tool of the makeup page in view and ticks each finished tool, paying 20 coins once per tool.
// Second halves of the paired levels show no row and ignore every event.
//
// Icons are copies of scene-wired templates: the icon's image takes the green or grey look, its
// second child is the tick. The row slides down from above the screen when it comes in and back
// up when it goes.
//
// Index: scene-wired · run-time · the icons per level · operations · life cycle
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/state/book_item_type.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class GameTasksManager : public engine::Behaviour<GameTasksManager> {
public:
  static constexpr int kToolCoins = 20;     // a finished tool with an icon pays this, once
  static constexpr float kHiddenY = 123.6f; // the row's anchored y above the screen
  static inline engine::Ref<GameTasksManager> instance; // the row created last

  // ---- scene-wired ----------------------------------------------------------------------------
  bool isDressUpTasks = true;
  engine::SpritePtr greenSprite, graySprite;
  std::vector<engine::Ref<engine::GameObject>> dressUpIconTemplates; // at least 3
  std::vector<engine::Ref<engine::GameObject>> makeUpIconTemplates;  // at least 5
  float shownY = -36;                                                // the row's anchored y in view
  float iconSpacing = 96; // pixels from one icon's centre to the next; the row is centred
  // What comes in once this row has gone (the makeup row after the dress-up row); may be absent.
  engine::Ref<GameTasksManager> followingRow;

  // ---- run-time -------------------------------------------------------------------------------
  std::vector<engine::Ref<engine::ui::Image>> DressUpIconObjTrList, MakeUpIconObjTrList;
  std::int32_t numOfItemsToSpawn = 2;
  std::int32_t currentTasks = 1;
  bool isCompleted = false;
  // Position i: the tool of makeup-book page i and of makeup icon i.
  std::array<BookItemType, 5> makeUpToolsList{BookItemType::Lipstick, BookItemType::FaceBlush,
                                              BookItemType::EyeShades, BookItemType::EyeLashes,
                                              BookItemType::EyeLenses};
  std::array<bool, 5> makeUpToolWorking{}; // tool i is done
  std::int32_t numOfMakeUpToolCompleted = 0;
  bool isMakeUpCompleted = false;

  // ---- the icons per level (level number `levelNum`, first halves and whole levels) ----------
  static std::vector<int> DressUpIconTemplates(int levelNum); // template indices, in order
  static int MakeUpIconCount(int levelNum);                   // templates 0 … count − 1

  // ---- operations -----------------------------------------------------------------------------
  void MoveIn();
  // After `outDelay` seconds the row slides up out of view, then `onComplete` runs.
  void MoveOut(float outDelay, std::function<void()> onComplete);
  void OnTaskUpdated();
  void OnMakeUpPageShown(int page);
  void OnMakeUpToolComplete(BookItemType tool);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void CreateIcons();
  void SetLook(engine::ui::Image &icon, bool green) const;
  bool listening_ = false;
};

} // namespace game
