/*
 * Checks how preference keys are spelled, which defaults they have and how their values are
 * stored. Builders turn a room, tab or index into the saved key text, the key table lists each
 * pattern with its type, owner and default, and GamePrefs reads and writes through those keys. The
 * store tests run inside a TestApp, whose Restart shows what really reached the disk. The key
 * texts are a saved format: changing one would orphan the values that players already have.
 */
#include "engine/io/safe_file.h"
#include "game/state/game_prefs.h"
#include "game/state/pref_keys.h"
#include "monetization/facade/monetization_preferences.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using game::GamePrefs;
using game::Rooms;
using Monetization::Runtime::MonetizationPreferences;
namespace PrefKeys = game::PrefKeys;

TEST(PrefKeyBuilders, BuildTheExactSavedKeyTexts) {
  struct Case {
    std::string built, expected;
  };
  // RoomOptionUnlocked writes the option index twice with no separator, so option 1 ends in "11"
  // and option 12 in "1212". The second and third type keys write it once, before their suffix.
  // Both forms must stay as they are to match existing saves.
  const Case cases[] = {
      {PrefKeys::SpecialDress(4).name, "SpecialDress4"},
      {PrefKeys::SpecialDress(12).name, "SpecialDress12"},
      {PrefKeys::PageUnlocked(3).name, "PageUnlocked_3"},
      {PrefKeys::PageUnlocked(0).name, "PageUnlocked_0"},
      {PrefKeys::SavedSprite(7).name, "SavedSprite_7"},
      {PrefKeys::IsMetaRoomUnlocked(5).name, "IsMetaRoomUnlocked5"},
      {PrefKeys::RoomOptionUnlocked(Rooms::Kitchen, 2, 1).name, "Kitchen_Tab_2_OptionUnlocked_11"},
      {PrefKeys::RoomOptionUnlocked(Rooms::Bathroom, 0, 0).name,
       "Bathroom_Tab_0_OptionUnlocked_00"},
      {PrefKeys::RoomOptionUnlocked(Rooms::Livingroom, 10, 12).name,
       "Livingroom_Tab_10_OptionUnlocked_1212"},
      {PrefKeys::RoomOptionSecondType(Rooms::Bedroom, 1, 1).name,
       "Bedroom_Tab_1_OptionUnlocked_1SecondOptionType"},
      {PrefKeys::RoomOptionThirdType(Rooms::Kitchen, 3, 2).name,
       "Kitchen_Tab_3_OptionUnlocked_2ThirdOptionType"},
      {PrefKeys::RoomSelectedOption(Rooms::Bedroom, 0).name, "BedroomSelectedOption_Tab_0"},
      {PrefKeys::RoomSelectedOption(Rooms::Exit, 4).name, "ExitSelectedOption_Tab_4"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(PrefKeyTable, HoldsEveryKeyOnceWithItsTypeAndDefault) {
  // key text → default (ints as decimal text); the string keys are the ones marked below.
  const std::map<std::string, std::string> expected = {
      {"CurrentLevelState", "0"},
      {"GameCompleted", "0"},
      {"StartedFirstTime", "0"},
      {"GirlID", "0"},
      {"BoyID", "0"},
      {"Coins", "0"},
      {"IsRated", "0"},
      {"WatchVideosForCoins", "3"},
      {"PendingUnlocks", "string:"},
      {"SpecialDress{n}", "0"},
      {"PageUnlocked_{n}", "0"},
      {"SavedSprite_{n}", "string:"},
      {"MetaBtnNoticed", "0"},
      {"DinoHighScore", "0"},
      {"BattleModeParticles", "0"},
      {"HandIndicatorShown", "0"},
      {"IsMetaRoomUnlocked{n}", "0"},
      {"{Room}_Tab_{tab}_OptionUnlocked_{i}{i}", "0"},
      {"{Room}_Tab_{tab}_OptionUnlocked_{i}SecondOptionType", "-1"},
      {"{Room}_Tab_{tab}_OptionUnlocked_{i}ThirdOptionType", "-1"},
      {"{Room}SelectedOption_Tab_{tab}", "-1"},
      {"UseLogs", "0"},
      {"NorvalePrefs_PrivacyPolicy", "bool:0"},
      {"NorvalePrefs_ConsentEuropeanArea", "bool:0"},
      {"NorvalePrefs_HasUserConsent_UMP", "bool:0"},
      {"NorvalePrefs_PersonalizedAds", "bool:1"},
      {"NorvalePrefs_SessionCount", "0"},
      {"ImpressionCount", "0"},
      {"revenue_add", "string:0"},
      {"revenue_add_OnImpression", "string:0"},
      {"TickButtonGrayedOutTest", "0"},
      {"TimerAdsTestPrefVal", "0"},
      {"ShowIntAdOnlyAtNextTest", "0"},
      {"SkipLevel1AD", "0"},
      {"VipBtnSwapPosTest", "0"},
  };
  // The table is rendered into the same text form as the expected map, so one comparison covers
  // key, type and default together.
  std::map<std::string, std::string> table;
  for (const auto &row : game::AllPrefKeys()) {
    // The prefix keeps types apart when their defaults look alike: a string default of "0" becomes
    // "string:0", a bool becomes "bool:0" and an int stays "0".
    const std::string fallback =
        row.type == game::PrefType::String ? "string:" + std::string(row.stringDefault)
        : row.type == game::PrefType::Bool ? "bool:" + std::to_string(row.intDefault)
                                           : std::to_string(row.intDefault);
    // A map would silently drop a second row with the same pattern, so the result of emplace is
    // checked to catch duplicates.
    EXPECT_TRUE(table.emplace(std::string(row.pattern), fallback).second)
        << "listed twice: " << row.pattern;
  }
  // Map equality works in both directions: a key added to the table without an entry above fails
  // just like one that was removed.
  EXPECT_EQ(table, expected);
}

TEST(PrefKeyTable, ExperimentSwitchesAndTheRuntimesKeysHaveTheirOwners) {
  std::set<std::string> experiments, monetization;
  for (const auto &row : game::AllPrefKeys()) {
    if (row.owner == game::PrefOwner::Experiment) experiments.emplace(row.pattern);
    if (row.owner == game::PrefOwner::Monetization) monetization.emplace(row.pattern);
  }
  EXPECT_EQ(experiments, (std::set<std::string>{"TickButtonGrayedOutTest", "TimerAdsTestPrefVal",
                                                "ShowIntAdOnlyAtNextTest", "SkipLevel1AD",
                                                "VipBtnSwapPosTest"}));
  // Only the number of runtime keys is pinned here, so adding or removing one means updating this
  // count as well as the expected map.
  EXPECT_EQ(monetization.size(), 9u);
}

TEST(GamePrefsStore, AbsentKeysReadAsTheTablesDefault) {
  testsupport::TestApp run;
  EXPECT_EQ(GamePrefs::Get(PrefKeys::CurrentLevelState), 0);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::WatchVideosForCoins), 3);
  EXPECT_TRUE(MonetizationPreferences::PersonalizedAds.Get());
  EXPECT_EQ(MonetizationPreferences::RevenueAdd.Get(), "0");
  EXPECT_EQ(GamePrefs::Get(PrefKeys::SavedSprite(1)), "");
  EXPECT_EQ(GamePrefs::Get(PrefKeys::SpecialDress(3)), 0);
  // Room choices default to -1 because 0 is a real option index; a default of 0 would look like a
  // saved choice of the first option.
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomSelectedOption(Rooms::Kitchen, 0)), -1);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomOptionSecondType(Rooms::Kitchen, 0, 1)), -1);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomOptionThirdType(Rooms::Kitchen, 0, 2)), -1);
  // The first option of a tab is free; the others start locked.
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomOptionUnlocked(Rooms::Bedroom, 2, 0)), 1);
  // Only index 0 gets the unlocked default. Index 10 is checked too, as its key text ends in
  // "1010" and also finishes with a 0.
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomOptionUnlocked(Rooms::Bedroom, 2, 1)), 0);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomOptionUnlocked(Rooms::Bedroom, 2, 10)), 0);
  // Falling back to a default must not store it, or Has would report a value that was never saved.
  for (const auto &row : game::AllPrefKeys())
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(row.pattern)) << "a read created " << row.pattern;
}

TEST(GamePrefsStore, ValuesSurviveARestartUnderTheirExactKeys) {
  testsupport::TestApp run;
  GamePrefs::Set(PrefKeys::Coins, 250);
  GamePrefs::Set(PrefKeys::RoomOptionUnlocked(Rooms::Kitchen, 2, 1), 1);
  // Option 0 reads as 1 when absent, so storing an explicit 0 shows that the fallback depends on
  // the key being absent, not on the value being zero.
  GamePrefs::Set(PrefKeys::RoomOptionUnlocked(Rooms::Kitchen, 2, 0), 0);
  // Zero differs from this key's default of -1, so reading 0 back proves that the value was
  // stored.
  GamePrefs::Set(PrefKeys::RoomSelectedOption(Rooms::Livingroom, 1), 0);
  GamePrefs::Set(PrefKeys::SavedSprite(3), "iVBORw0KGgo=");
  MonetizationPreferences::RevenueAdd.Set("0.0123");
  GamePrefs::Set(PrefKeys::SpecialDress(4), 1);
  // Set and then deleted before the restart, so the key must stay gone afterwards and not come
  // back from an earlier write.
  GamePrefs::Set(PrefKeys::GirlID, 2);
  GamePrefs::Delete(PrefKeys::GirlID);
  // The reads below come after the restart, so they depend on what was persisted and not on values
  // left in memory.
  run.Restart();

  EXPECT_EQ(GamePrefs::Get(PrefKeys::Coins), 250);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomOptionUnlocked(Rooms::Kitchen, 2, 1)), 1);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomOptionUnlocked(Rooms::Kitchen, 2, 0)), 0)
      << "a saved 0 must win over the free first option";
  EXPECT_EQ(GamePrefs::Get(PrefKeys::RoomSelectedOption(Rooms::Livingroom, 1)), 0);
  EXPECT_EQ(GamePrefs::Get(PrefKeys::SavedSprite(3)), "iVBORw0KGgo=");
  EXPECT_EQ(MonetizationPreferences::RevenueAdd.Get(), "0.0123");
  EXPECT_FALSE(GamePrefs::Has(PrefKeys::GirlID));

  // Other readers (the monetization runtime, old saves) see the same texts.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SpecialDress4"), 1);
  // Option 1 of tab 2 has its index doubled in the key, hence the ending "11".
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Kitchen_Tab_2_OptionUnlocked_11"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins"), 250);
  // A file that can't be read becomes empty text, which makes the search below fail instead of
  // accessing a missing value.
  const auto onDisk = engine::ReadFile(run.dataDir() / "prefs.json").value_or("");
  // The quotes are part of the search, so a longer key that merely contains this text would not
  // match.
  EXPECT_NE(onDisk.find("\"LivingroomSelectedOption_Tab_1\""), std::string::npos) << onDisk;
}
