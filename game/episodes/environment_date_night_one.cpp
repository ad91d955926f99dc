/*
 * Covers the screen, reports the cut-scene as complete and jumps to the next level. Without a
 * cover panel the report and the jump follow at once.
 */
#include "game/episodes/environment_date_night_one.h"

#include "game/episodes/episode_motions.h"
#include "game/shell/fades.h"
#include "game/state/analytics_names.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/facade/monetization_services.h"

namespace game {

void Environment_DateNight_One::MoveToNextScene() {
  engine::ui::Image *panel = fadeScreenPanel.get();
  if (!panel) {
    AfterFade();
    return;
  }
  panel->gameObject()->SetActive(true);
  engine::Ref<Environment_DateNight_One> self = this;
  // The delay and the fade take a second each, so AfterFade() runs two seconds after the call.
  FadeAlpha(panel, 1, 1).SetDelay(1).OnComplete([self] {
    if (Environment_DateNight_One *episode = self.get()) episode->AfterFade();
  });
}

// With 10 story states, states 0 to 8 send the event and 9 does not; the jump is made either way.
void Environment_DateNight_One::AfterFade() {
  // The jump tells nobody the cut-scene ended; this half reports it itself.
  if (GamePrefs::Get(PrefKeys::CurrentLevelState) < StoryStateCount() - 1)
    Monetization::Runtime::MonetizationServices::Analytics::SendEvent(
        AnalyticsNames::GameDataProduction,
        {"Levels", AnalyticsNames::LevelParam(GameManager::levelNum), "CutScene", "Complete"});
  EpisodeMotions::JumpToNextLevel();
}

} // namespace game
