/*
 * Looks up each key of the monetization runtime in the game's table by exact text, so that the two
 * lists can't drift apart in type or default.
 */
#include "game/state/pref_keys.h"
#include "monetization/facade/monetization_preferences.h"

#include <gtest/gtest.h>

using Monetization::Runtime::MonetizationPreferences;

TEST(MonetizationKeys, EveryRuntimeKeyIsInTheGamesTableWithTheSameTypeAndDefault) {
  for (const auto &key : MonetizationPreferences::AllKeys()) {
    const game::PrefKeyRow *row = nullptr;
    for (const auto &candidate : game::AllPrefKeys())
      if (candidate.pattern == key.Key) row = &candidate;
    // ASSERT stops the test here, because the checks below dereference row and it stays null when
    // no pattern matched.
    ASSERT_TRUE(row) << key.Key << " is missing from the game's key table";
    EXPECT_EQ(row->owner, game::PrefOwner::Monetization) << key.Key;
    EXPECT_EQ(row->type == game::PrefType::String, key.isText) << key.Key;
    if (key.isText)
      EXPECT_EQ(row->stringDefault, key.textDefault) << key.Key;
    else
      EXPECT_EQ(row->intDefault, key.intDefault) << key.Key;
  }
}
