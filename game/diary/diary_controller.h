// MemoryDiary::DiaryController: the end-of-level diary. It is hidden until the snapshot is
// ready (OnStoryPlacementStarts); then it opens on the spread of the previous story (left) and
// the current one (right), takes the snapshot card into the current story's frame, lets the card
// type its story, and shows the way on (NextButton), which starts the next level.
//
// Index: statics · scene-wired · operations · life cycle
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/diary/story_container.h"
#include "game/state/level_links.h"

#include <vector>

namespace game::MemoryDiary {

class DiaryController : public engine::Behaviour<DiaryController, DiaryLink> {
public:
  // The diary of the running scene (DiaryLink::Instance); null without one.
  static DiaryController *Controller();

  // ---- scene-wired ----------------------------------------------------------------------------
  // Every story's card in story order (card n − 1 is story n), inactive until its spread shows.
  std::vector<engine::Ref<StoryContainer>> storyCards;
  engine::Ref<engine::Transform> leftPage, rightPage; // where the spread's two cards go
  engine::Ref<engine::GameObject> diaryTransform;     // the diary on screen
  engine::Ref<engine::GameObject> BottomUiBtns;       // the way on
  bool isGameplayDiary = true;

  // ---- run-time -------------------------------------------------------------------------------
  std::vector<engine::Ref<StoryContainer>> currentUnlockedStoryContainer; // slot n − 1: story n
  engine::Ref<StoryContainer> currentStoryLevel;

  // ---- operations -----------------------------------------------------------------------------
  void ShowDiaryController();
  void SnapImage(engine::Transform *currentSnapImg) override;
  void ShowNexTBtnn();
  void NextButton(); // the way on: the next level
  void Register(StoryContainer &card);
  // The stories shown at level `levelNum` of a diary of `stories` cards: the previous one and
  // the current one, 1-based. Before the first story the left page is empty (0) until the story
  // has been played through once; after that the last story stands there.
  static std::pair<int, int> SpreadStories(int levelNum, int stories, bool playedThrough);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void FileStory();
  void PlaceCard(int story, engine::Transform *page);
};

} // namespace game::MemoryDiary
