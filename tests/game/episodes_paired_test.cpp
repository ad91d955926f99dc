// The paired stories' episodes on their real templates in the "Gameplay" scene: each second half
// shows the girl as the first half saved her, the date's two cones each need a press of their
// own after the hint, the garden party's dance stands still at 0 and still ends five seconds after
// the slider's first move, and the wedding ends once whichever way the kiss comes.
#include "content/episodes/paired_episodes.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/book/doll/model_script.h"
#include "game/episodes/dialogue_action.h"
#include "game/episodes/environment_date_night_two.h"
#include "game/episodes/environment_party_night_day2_two.h"
#include "game/episodes/environment_wedding_two.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "game/story/game_manager.h"
#include "gameplay_scene_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using game::EnvironmentBaseClass;
using game::GameManager;
using game::GamePrefs;
namespace PrefKeys = game::PrefKeys;

constexpr float kPairedFrame = 1.0f / 60;

class PairedEpisodeTest : public ::testing::Test {
protected:
  PairedEpisodeTest() {
    game::LevelStatics::ResetProcess();
    engine::Log::SetEchoToStderr(false);
  }
  ~PairedEpisodeTest() override { game::LevelStatics::ResetProcess(); }

  // The episode at `address` copied into the scene on saved state `state`, not yet started.
  template <class Episode = EnvironmentBaseClass> Episode &Spawn(const char *address, int state) {
    testsupport::OpenGameplay(app, state);
    content::episodes::RegisterPairedEpisodes(engine::Assets::Current());
    engine::Assets::Current().InstantiateAsync(address);
    app.Frames(2);
    auto *episode = dynamic_cast<Episode *>(EnvironmentBaseClass::Instance());
    EXPECT_NE(episode, nullptr) << address << " did not register its copy";
    GameManager::OnEnvironmentWorkingComplete.Add(nullptr, [this] { ++completions; });
    return *episode;
  }
  void Wait(float seconds) { app.Frames(static_cast<int>(seconds / kPairedFrame) + 1); }
  void Tap() {
    engine::InputFeed::Current().PointerDown({540, 1500});
    app.Frame();
    engine::InputFeed::Current().PointerUp({540, 1500});
    app.Frame();
  }

  testsupport::TestApp app;
  engine::LogCapture log;
  int completions = 0;
};

struct SecondHalfCase {
  const char *address;
  int state;
  friend void PrintTo(const SecondHalfCase &c, std::ostream *os) { *os << c.address; }
};

class SecondHalf : public PairedEpisodeTest,
                   public ::testing::WithParamInterface<SecondHalfCase> {};

TEST_P(SecondHalf, TheGirlStandsInHerSlotDressedAsTheFirstHalfSavedHer) {
  const auto top = std::make_shared<engine::Sprite>();
  const auto hair = std::make_shared<engine::Sprite>();
  game::ModelScript::saved.TopsSmallSprite = top;
  game::ModelScript::saved.HairSprite = hair;
  EnvironmentBaseClass &episode = Spawn(GetParam().address, GetParam().state);
  engine::Transform *card = episode.environmentCardTr.get();
  ASSERT_NE(card, nullptr);
  engine::Transform *slot = card->Find("GirlSlot");
  ASSERT_NE(slot, nullptr);
  auto *girl = slot->gameObject()->GetComponentInChildren<game::ModelScript>(true);
  ASSERT_NE(girl, nullptr) << "no girl was loaded into her slot";
  EXPECT_EQ(girl->LayerSprite(game::DollLayer::TopsSmall)->sprite, top);
  EXPECT_EQ(girl->LayerSprite(game::DollLayer::Hair)->sprite, hair);
  // The level doll stands in its slot at scale 1; beside it she must be of the same size.
  EXPECT_FLOAT_EQ(girl->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(slot->localScale().x, episode.characterTr->localScale().x);
}

INSTANTIATE_TEST_SUITE_P(Episodes, SecondHalf,
                         ::testing::Values(SecondHalfCase{"Episodes/DateNight_Two", 3},
                                           SecondHalfCase{"Episodes/PartyNight_Two", 9},
                                           SecondHalfCase{"Episodes/Wedding_Two", 11},
                                           SecondHalfCase{"Episodes/PartyNightDay2_Two", 14}),
                         [](const auto &info) {
                           std::string name = info.param.address + 9; // after "Episodes/"
                           for (char &ch : name)
                             if (ch == '_') ch = 'x';
                           return name;
                         });

TEST_F(PairedEpisodeTest, EachConeTakesAPressOfItsOwnOnlyOnceTheHintPointsAtIt) {
  auto &date = Spawn<game::Environment_DateNight_Two>("Episodes/DateNight_Two", 3);
  engine::Transform *girlCone = date.girlIceCream.get();
  engine::Transform *boyCone = date.boyIceCream.get();
  date.GoToIceCreamShop();
  Wait(2.2f); // the fade through
  ASSERT_TRUE(date.Environment_IceCream_2->activeSelf());
  Tap(); // before the hint
  Wait(1.2f);
  EXPECT_EQ(date.iceCreamsTaken, 0) << "a press before the hint took a cone";

  // As its bubble list runs it: the list's own run later on does nothing.
  game::DialogueAction::Call(&date, &game::Environment_DateNight_Two::EnableIceCreamClick).Run();
  EXPECT_TRUE(date.HandIndicator->activeSelf());
  Tap();
  EXPECT_EQ(date.iceCreamsTaken, 1);
  EXPECT_EQ(girlCone->parent(), date.girlIceCreamHandTr.get()) << "her cone goes first";
  EXPECT_FALSE(date.HandIndicator->activeSelf());
  Tap(); // while her cone is in the air: no press is allowed yet
  EXPECT_EQ(date.iceCreamsTaken, 1) << "one press took both cones";
  Wait(1.1f);
  EXPECT_TRUE(date.HandIndicator->activeSelf()) << "the hint comes back for his cone";
  Tap();
  EXPECT_EQ(date.iceCreamsTaken, 2);
  EXPECT_EQ(boyCone->parent(), date.boyIceCreamHandTr.get());
  Tap();
  Wait(1.1f + 2.2f); // his cone lands, then the fade through to the meadow
  EXPECT_EQ(date.iceCreamsTaken, 2) << "a third press counted";
  EXPECT_TRUE(date.Environment_HorseRiding_3->activeSelf());
  EXPECT_FALSE(date.Environment_IceCream_2->activeSelf());
  EXPECT_TRUE(log.Contains("Play Horse Riding Animation"));
  EXPECT_EQ(completions, 0);
}

TEST_F(PairedEpisodeTest, TheDanceStandsStillAtZeroAndStillEndsFiveSecondsAfterTheFirstMove) {
  auto &day = Spawn<game::Environment_PartyNightDay2_Two>("Episodes/PartyNightDay2_Two", 14);
  engine::Transform *jon = day.jonCharacterTr.get();
  engine::Transform *girl = day.otherCharacter.get();
  const float jonBaseline = jon->localPosition().y, girlBaseline = girl->localPosition().y;
  day.EnemyOut();
  Wait(2.1f); // the rival is gone, the two have stepped in
  EXPECT_NEAR(day.characterTr->position().x, game::Environment_PartyNightDay2_Two::kEnemyOutX,
              1e-3);
  auto *slider = day.danceSliderTr->gameObject()->GetComponent<engine::ui::Slider>();
  ASSERT_TRUE(slider && slider->gameObject()->activeInHierarchy());
  EXPECT_FALSE(day.isDancing) << "the dance waits for the slider";

  slider->SetValue(0);
  EXPECT_TRUE(day.isDancing);
  EXPECT_FLOAT_EQ(day.dance.danceSpeed, 0);
  Wait(4.8f);
  EXPECT_EQ(completions, 0) << "the end came before five seconds were up";
  EXPECT_FLOAT_EQ(jon->localPosition().y, jonBaseline) << "he danced at speed 0";
  EXPECT_FLOAT_EQ(girl->localPosition().y, girlBaseline);
  slider->SetValue(0.5f); // a later move neither restarts the count nor ends it early
  EXPECT_FLOAT_EQ(day.dance.danceSpeed, 2);
  Wait(0.3f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(day.danceSliderTr->gameObject()->activeSelf());
  EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), 15);
}

struct KissCase {
  const char *name;
  float moveAt;  // seconds after the slider shows that the player moves it
  float endedBy; // seconds after the slider shows by which the wedding has ended
  friend void PrintTo(const KissCase &c, std::ostream *os) { *os << c.name; }
};

class WeddingKiss : public PairedEpisodeTest, public ::testing::WithParamInterface<KissCase> {};

TEST_P(WeddingKiss, TheWeddingEndsOnceWhicheverWayTheKissComesFirst) {
  const KissCase &c = GetParam();
  auto &wedding = Spawn<game::Environment_Wedding_Two>("Episodes/Wedding_Two", 11);
  wedding.ShowDancingSlider();
  engine::ui::Slider *slider = wedding.kissSlider.get();
  ASSERT_TRUE(slider && slider->gameObject()->activeInHierarchy());
  Wait(c.moveAt);
  slider->SetValue(0.3f);
  Wait(c.endedBy - c.moveAt - 0.2f);
  EXPECT_EQ(completions, 0) << "the wedding ended early";
  EXPECT_TRUE(wedding.isKissed);
  Wait(0.4f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), 12);
  Wait(4);
  EXPECT_EQ(completions, 1) << "the other way to the kiss ended the wedding again";
  EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), 12) << "the story advanced twice";
  EXPECT_FALSE(wedding.kissSliderTr->gameObject()->activeSelf());
}

// The slider fills by itself and passes 0.8 at 1.6 s; the kiss it brings ends the wedding a
// second later, the player's move three seconds later.
INSTANTIATE_TEST_SUITE_P(Ways, WeddingKiss,
                         ::testing::Values(KissCase{"the player moves the slider first", 0.5f,
                                                    3.5f},
                                           KissCase{"the slider passes 0.8 first", 2, 2.6f}),
                         [](const auto &info) {
                           std::string name = info.param.name;
                           for (char &ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

} // namespace
