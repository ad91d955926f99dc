// The episode framework on the real level-1 episode in the "Gameplay" scene: the story advance
// at the end (and past the end), one completion per episode, and the speech bubbles' taps: too
// early, while typing, after the line's list has run, and a line without a voice clip.
#include "content/episodes/episode_cards.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/episodes/environment_base_class.h"
#include "game/episodes/environment_pop_up_script.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using game::EnvironmentBaseClass;
using game::EnvironmentPopUpScript;
using game::GameManager;
using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;

using testsupport::kStep;

class EpisodeTest : public ::testing::Test {
protected:
  EpisodeTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
  }
  ~EpisodeTest() override { game::LevelStatics::ResetProcess(); }

  // The level-1 episode copied into the scene on saved state `state`, its card not yet in.
  EnvironmentBaseClass &Spawn(int state) {
    testsupport::OpenGameplay(app, state);
    content::episodes::RegisterEpisodes(engine::Assets::Current());
    engine::Assets::Current().InstantiateAsync("Episodes/College");
    app.Frames(2);
    EnvironmentBaseClass *episode = EnvironmentBaseClass::Instance();
    EXPECT_NE(episode, nullptr) << "the episode's copy did not register itself";
    GameManager::OnEnvironmentWorkingStart.Add(nullptr, [this] { ++starts; });
    GameManager::OnEnvironmentWorkingComplete.Add(nullptr, [this] { ++completions; });
    return *episode;
  }
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kStep) + 1); }
  void Tap() {
    engine::InputFeed::Current().PointerDown({540, 1500});
    app.Frame();
    engine::InputFeed::Current().PointerUp({540, 1500});
    app.Frame();
  }
  std::vector<EnvironmentPopUpScript *> Bubbles(EnvironmentBaseClass &episode) {
    std::vector<EnvironmentPopUpScript *> bubbles;
    for (engine::Transform *child : episode.PopUpTalksObject->transform()->children())
      bubbles.push_back(child->gameObject()->GetComponent<EnvironmentPopUpScript>());
    return bubbles;
  }

  testsupport::TestApp app;
  engine::LogCapture log;
  int starts = 0, completions = 0;
};

struct AdvanceCase {
  const char *name;
  int saved, jump;
  int stored;        // "CurrentLevelState" afterwards
  int gameCompleted; // "GameCompleted" afterwards
  friend void PrintTo(const AdvanceCase &c, std::ostream *os) { *os << c.name; }
};

class StoryAdvance : public EpisodeTest, public ::testing::WithParamInterface<AdvanceCase> {};

// The story has 17 states here (the clothing books' list); state 16 is the last.
TEST_P(StoryAdvance, TheEndStoresTheNextStateOrStartsTheStoryOver) {
  const AdvanceCase &c = GetParam();
  EnvironmentBaseClass &episode = Spawn(c.saved);
  episode.levelToJump = c.jump;
  episode.EnvironmentTasksCompleted();
  episode.EnvironmentTasksCompleted(); // a second call must not advance again
  EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), c.stored);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::GameCompleted), c.gameCompleted);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(log.Contains("Ended CutScene"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoryAdvance,
    ::testing::Values(AdvanceCase{"first level to the second", 0, 1, 1, 0},
                      AdvanceCase{"a jump of two", 4, 2, 6, 0},
                      AdvanceCase{"the last state starts over", 16, 1, 0, 1},
                      AdvanceCase{"a jump past the end starts over, never stores 17", 15, 2, 0, 1}),
    [](const auto &info) {
      std::string name = info.param.name;
      for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(EpisodeTest, CardSlidesInThenTheBubblesPlayAndTheLastOneEndsTheEpisode) {
  EnvironmentBaseClass &episode = Spawn(0);
  episode.MoveCardIn();
  Wait(1);
  EXPECT_EQ(starts, 0) << "the episode starts when the card has arrived";
  Wait(1.1f);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(episode.environmentCardTr->position().x, 0, 1e-4);
  EXPECT_TRUE(log.Contains("Started CutScene"));
  Wait(20); // three voiced lines, untapped
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), 1);
}

TEST_F(EpisodeTest, TapsCountOnlyOnceTheLineShowsAndALateTapRunsNoListAgain) {
  EnvironmentBaseClass &episode = Spawn(0);
  const std::vector<EnvironmentPopUpScript *> bubbles = Bubbles(episode);
  ASSERT_EQ(bubbles.size(), 3u);
  // The first line's list restarts the episode: each run of it is one more start.
  bubbles[0]->OnDialogueComplete = {
      game::DialogueAction::Call(&episode, &EnvironmentBaseClass::EnvironmentTasksStarted)};
  episode.EnvironmentTasksStarted();
  ASSERT_EQ(starts, 1);
  Wait(0.2f);
  Tap(); // before the bubble has popped
  EXPECT_FALSE(bubbles[0]->isClickedPopUp);
  Wait(bubbles[0]->myTextAudioClip->length() + 1.5f); // the line finished untapped: its list ran
  EXPECT_EQ(starts, 2);
  Tap(); // late: only hides the bubble
  Wait(1.5f);
  EXPECT_EQ(starts, 2) << "a late tap ran the completion list a second time";
  EXPECT_FALSE(bubbles[0]->gameObject()->activeSelf());
}

TEST_F(EpisodeTest, AnActivityTwoListsNameRunsOnceAndOthersStillRun) {
  EnvironmentBaseClass &episode = Spawn(0);
  const game::DialogueActions start = {
      game::DialogueAction::Call(&episode, &EnvironmentBaseClass::EnvironmentTasksStarted)};
  for (const game::DialogueAction &action : start) action.Run();
  for (const game::DialogueAction &action : start) action.Run();
  EXPECT_EQ(starts, 1) << "a second list ran the same activity again";
  game::DialogueAction::Call(&episode, &EnvironmentBaseClass::EnvironmentTasksCompleted).Run();
  EXPECT_EQ(completions, 1);
}

TEST_F(EpisodeTest, ATapWhileTypingShowsTheLineAndMovesOnHalfASecondLater) {
  EnvironmentBaseClass &episode = Spawn(0);
  const std::vector<EnvironmentPopUpScript *> bubbles = Bubbles(episode);
  episode.EnvironmentTasksStarted();
  Wait(1.2f); // popped and typing
  ASSERT_TRUE(bubbles[0]->isInit);
  Tap();
  EXPECT_EQ(bubbles[0]->dialogueText->visibleCharacters, -1) << "the whole line shows";
  Wait(0.3f);
  EXPECT_FALSE(bubbles[1]->gameObject()->activeSelf());
  Wait(0.3f);
  EXPECT_TRUE(bubbles[1]->gameObject()->activeSelf());
}

TEST_F(EpisodeTest, ALineWithoutAVoiceClipTypesSilentlyAtItsOwnPace) {
  EnvironmentBaseClass &episode = Spawn(0);
  EnvironmentPopUpScript *first = Bubbles(episode)[0];
  first->myTextAudioClip = nullptr;
  const float silent = EnvironmentPopUpScript::kSilentSecondsPerCharacter *
                       static_cast<float>(first->dialogueText->text.size());
  ASSERT_GT(silent, 1);
  episode.EnvironmentTasksStarted();
  Wait(0.5f + silent); // popping takes 0.8 s here (no sound manager: a pop of no length)
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "the silent line ended early";
  Wait(0.6f);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "the silent line never ended";
}

// Every bubbles-only episode of the table: its copy registers itself, its card and doll slot are
// wired, and each of its lines has its voice clip (a missing one would type silently).
TEST_F(EpisodeTest, EveryTableEpisodeBuildsWithItsCardAndVoicedLines) {
  Spawn(0);
  for (const char *address :
       {"Episodes/College", "Episodes/Purposal", "Episodes/TheLibraryEncounter"}) {
    SCOPED_TRACE(address);
    engine::Assets::Current().InstantiateAsync(address);
    app.Frames(2);
    EnvironmentBaseClass *episode = EnvironmentBaseClass::Instance();
    ASSERT_NE(episode, nullptr);
    EXPECT_TRUE(episode->environmentCardTr && episode->characterTr);
    const std::vector<EnvironmentPopUpScript *> bubbles = Bubbles(*episode);
    EXPECT_GE(bubbles.size(), 3u);
    for (const EnvironmentPopUpScript *bubble : bubbles)
      EXPECT_TRUE(bubble && bubble->myTextAudioClip) << "a line without its voice clip";
    engine::Destroy(episode->gameObject());
    app.Frame();
  }
}

} // namespace
