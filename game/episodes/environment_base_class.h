// EnvironmentBaseClass: the base of every story episode. The episode's template is copied in by
// the level controller after makeup; the copy registers itself as Instance, the doll is carried
// onto its card and calls MoveCardIn(), its speech bubbles play, and its end advances the saved
// story and raises OnEnvironmentWorkingComplete (the level-complete screen follows).
//
// Index: statics · scene-wired · operations
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/book/doll/doll_links.h"
#include "game/story/story_length.h"

#include <cstdint>
#include <vector>

namespace game {

class EnvironmentBaseClass : public EpisodeCardLink {
public:
  // ---- statics --------------------------------------------------------------------------------
  // The running episode (the doll's EpisodeCardLink::Instance); absent once it is destroyed.
  static EnvironmentBaseClass *Instance();

  // ---- scene-wired (characterTr, the doll's slot, is on the link) -----------------------------
  engine::Ref<engine::Transform> environmentCardTr; // the card; slides to world x = 0
  engine::Ref<engine::GameObject> PopUpTalksObject; // the first bubbles, hidden until the start
  std::int32_t levelToJump = 1;                     // story positions the end advances

  // ---- operations -----------------------------------------------------------------------------
  // The doll is on the card: the card slides in over 2 s, then the episode starts.
  void MoveCardIn() override;
  virtual void EnvironmentTasksStarted();
  // The end: the story advances by levelToJump (after the last story it starts over at the
  // first and "GameCompleted" is stored), then OnEnvironmentWorkingComplete. Runs once.
  virtual void EnvironmentTasksCompleted();

  // A public activity of this episode (a method without arguments of its own class or the base),
  // as bubble lists name them.
  using Activity = void (EnvironmentBaseClass::*)();
  // Runs `activity` unless a bubble list ran it before: a double tap or a late tap on a bubble
  // whose list has run, or two bubbles naming the same step, must not play a step twice.
  void RunActivityOnce(Activity activity);

protected:
  void Awake() override;

private:
  bool isCompleted = false; // a second completion would advance the story twice
  std::vector<Activity> activitiesRun;
};

} // namespace game
