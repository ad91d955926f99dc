/*
 * Carries an episode from its card's arrival to its end. MoveCardIn leads to
 * EnvironmentTasksStarted, bubble lists then run activities through RunActivityOnce, and
 * EnvironmentTasksCompleted advances the story. Start and end each send analytics before raising
 * their GameManager event.
 */
#include "game/episodes/environment_base_class.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/state/analytics_names.h"
#include "game/state/story_progress.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
namespace names = AnalyticsNames;

// The episode's start and end reach analytics alike: a design event and a path event.
void SendCutSceneEvents(std::string_view designSuffix, std::string_view step) {
  GameAnalytics::NewDesignEvent(names::LevelEvent(GameManager::levelNum, designSuffix));
  MonetizationServices::Analytics::SendEvent(
      names::GameDataProduction,
      {"Levels", names::LevelParam(GameManager::levelNum), "CutScene", std::string(step)});
}

} // namespace

EnvironmentBaseClass *EnvironmentBaseClass::Instance() {
  // The link is typed as the doll's base, hence the cast; it gives null when there is no episode.
  return dynamic_cast<EnvironmentBaseClass *>(EpisodeCardLink::Instance.get());
}

void EnvironmentBaseClass::Awake() { EpisodeCardLink::Instance = this; }

void EnvironmentBaseClass::MoveCardIn() {
  if (GameManager *gm = GameManager::instance.get()) gm->HideLevelNameTag();
  engine::Transform *card = environmentCardTr.get();
  // Without a card there is no slide to wait for, so the episode starts at once.
  if (!card) {
    EnvironmentTasksStarted();
    return;
  }
  // The episode may be destroyed during the 2 s slide; the Ref then gives null and nothing starts.
  engine::Ref<EnvironmentBaseClass> self = this;
  engine::tween::MoveX(card, 0, 2).OnComplete([self] {
    if (EnvironmentBaseClass *episode = self.get()) episode->EnvironmentTasksStarted();
  });
}

void EnvironmentBaseClass::EnvironmentTasksStarted() {
  if (PopUpTalksObject) PopUpTalksObject->SetActive(true);
  engine::Log::Message("Started CutScene");
  SendCutSceneEvents(names::CutSceneStart, "Start");
  GameManager::OnEnvironmentWorkingStart.Raise();
}

void EnvironmentBaseClass::RunActivityOnce(Activity activity) {
  if (!activity ||
      std::find(activitiesRun.begin(), activitiesRun.end(), activity) != activitiesRun.end())
    return;
  // Recorded before the call, so an activity that leads back to itself through a bubble list is
  // not run again.
  activitiesRun.push_back(activity);
  (this->*activity)();
}

void EnvironmentBaseClass::EnvironmentTasksCompleted() {
  if (isCompleted) return;
  // Set before the events go out, so a listener that calls this again returns at once.
  isCompleted = true;
  // The story advances before the event is raised, so listeners find the new position already in
  // place.
  const StoryStep step =
      AdvanceCurrentStory(StoryStateCount(), levelToJump, StoryRestart::DeleteAndStoreZero);
  if (step.storyFinished)
    engine::Log::Message("Task Completed " + StoryStateName(GameManager::gameStates));
  engine::Log::Message("Ended CutScene");
  SendCutSceneEvents(names::CutSceneComplete, "Complete");
  GameManager::OnEnvironmentWorkingComplete.Raise();
}

} // namespace game
