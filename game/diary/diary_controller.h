// MemoryDiary::DiaryController: one diary, at the end of a level or on the main menu.
//
// The end-of-level diary is hidden until the snapshot is ready (OnStoryPlacementStarts). Then it
// shows closed and opens itself (Pages); once open, the big hand takes the snapshot card into
// the current story's frame, the card types its story, the diary turns on to the next story, and
// the way on (NextButton) and, from level 2, the doll-house button appear.
//
// The menu diary shows the stories played so far, open at the current one; a tap on the current
// story's card starts its level through `playCurrentStory`, which the menu wires.
//
// Index: statics · scene-wired · operations · life cycle · filing the snapshot
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "game/diary/story_container.h"
#include "game/state/level_links.h"

#include <functional>
#include <vector>

namespace game::MemoryDiary {

class DiaryController : public engine::Behaviour<DiaryController, DiaryLink> {
public:
  // Levels whose doll-house button shows its notice badge.
  static constexpr int kNoticeLevels[] = {2, 4, 7, 10};

  // The diary of the running scene (DiaryLink::Instance); null without one.
  static DiaryController *Controller();

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> diaryTransform;   // the diary on screen
  engine::Ref<engine::GameObject> BottomUiBtns;     // the way on
  engine::Ref<engine::GameObject> DollHouseMataBtn; // child 0: its notice badge
  engine::Ref<engine::GameObject> buckleId;         // child 0 carries the buckle's picture
  bool isGameplayDiary = true;
  std::function<void()> playCurrentStory; // the menu's Play; empty in a level
  std::size_t storyCount = 0;             // one slot per story

  // ---- run-time -------------------------------------------------------------------------------
  std::vector<engine::Ref<StoryContainer>> currentUnlockedStoryContainer; // slot n − 1: story n
  engine::Ref<StoryContainer> currentStoryLevel;
  // This visit's story once written, and the one unlocked after it (0 until then): a card copied
  // again when its leaf comes back into view shows the look it had.
  int completedStory = 0, unlockedStory = 0;

  // ---- operations -----------------------------------------------------------------------------
  void ShowDiaryController();
  void SnapImage(engine::Transform *currentSnapImg) override;
  void ShowNexTBtnn();
  void ShowDollHouseMetaBtn();
  void MetaBtn();    // the doll-house button
  void NextButton(); // the way on: the next level
  void Register(StoryContainer &card);
  // A second after story `storyNum` completes, the next story's card (the first after the last
  // story) gets the new look; without that card, the story's own card gets it again.
  void UnlockStoryOnNextPage(int storyNum);
  // The card registered for story `storyNum` (1-based), wrapping past the last; null if none.
  StoryContainer *CardOfStory(int storyNum) const;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Routine CarrySnapshot(engine::Ref<engine::Transform> card);
  void LandSnapshot(engine::Transform &card);
  void FileStory();
};

} // namespace game::MemoryDiary
