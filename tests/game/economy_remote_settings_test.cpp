/*
 * Feeds a JSON file to the start-up's remote settings fetch and checks what lands in AppConstants
 * and the campaign thresholds. The fixture installs simulator settings that name the file, runs
 * one start-up and a few frames, and the tests then read those two process-wide objects. Because
 * both outlive a test, the fixture puts them back afterwards.
 */
#include "engine/core/log.h"
#include "game/economy/firebase_initialize.h"
#include "game/state/app_constants.h"
#include "monetization/analytics/firebase_taichi_campaign.h"
#include "monetization/facade/monetization_initialize_on_load.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/sim/sim_settings.h"
#include "support/test_app.h"

#include <fstream>
#include <gtest/gtest.h>

using game::AppConstants;
using Monetization::Runtime::MonetizationInitializeOnLoad;
namespace Sim = Monetization::Runtime::Sim;

namespace {

class RemoteSettings : public ::testing::Test {
protected:
  RemoteSettings() {
    engine::Log::SetEchoToStderr(false);
    game::ResetAppConstants();
  }
  ~RemoteSettings() override {
    MonetizationInitializeOnLoad::Reset();
    Sim::SimSettings::Use({});
    game::ResetAppConstants();
    // The constructor resets AppConstants but not these thresholds, so without this line a fetched
    // Taichi2AdCount of 4 would carry over into the next test.
    Monetization::Runtime::FirebaseTaichiCampaign::thresholds = {};
  }
  // One start-up whose fetch reads `json`.
  void StartWithRemote(const char *json) {
    Sim::SimSettings settings;
    settings.RemoteConfigFile = app.dataDir() / "remote.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the start-up can read the file.
    std::ofstream(settings.RemoteConfigFile) << json;
    Sim::SimSettings::Use(settings);
    Monetization::Runtime::MonetizationPreferences::PrivacyPolicy.Set(true);
    game::FirebaseInitialize::Create();
    MonetizationInitializeOnLoad::Initialize();
    app.Frames(4);
  }

  testsupport::TestApp app;
};

TEST_F(RemoteSettings, AFetchCopiesEveryKeyIntoAppConstantsAndTheCampaignThresholds) {
  StartWithRemote(R"({"NextInterstitialDelayFirstAd": 60, "StopAdNoThanks": false,
    "NextInterstitialDelay": 45, "ShowBattleMode": "true", "Taichi2AdCount": 4,
    "TaichiMaxValue": 0.3})");
  EXPECT_FLOAT_EQ(AppConstants.NextInterstitialDelayFirstAd, 60);
  EXPECT_FALSE(AppConstants.StopAdNoThanks);
  EXPECT_EQ(AppConstants.NextInterstitialDelay, 45);
  EXPECT_TRUE(AppConstants.ShowBattleMode);
  EXPECT_TRUE(AppConstants.StopAdPanelClose) << "not fetched: the registered default";
  EXPECT_EQ(Monetization::Runtime::FirebaseTaichiCampaign::thresholds.Taichi2AdCount, 4);
  EXPECT_FLOAT_EQ(Monetization::Runtime::FirebaseTaichiCampaign::thresholds.TaichiMaxValue, 0.3f);
}

TEST_F(RemoteSettings, ValuesOfTheWrongTypeOrRangeKeepTheDefaults) {
  // Each value fails differently: 5000000000 is past the 32-bit int maximum of 2147483647,
  // "sometimes" is no boolean, 2.5 is not whole and "cheap" is not a number.
  StartWithRemote(R"({"Taichi2AdCount": 5000000000, "StopAdOnPageFlip": "sometimes",
    "levelNumToStartAds": 2.5, "TaichiMaxValue": "cheap"})");
  EXPECT_EQ(AppConstants.Taichi2AdCount, 10);
  EXPECT_TRUE(AppConstants.StopAdOnPageFlip);
  EXPECT_EQ(AppConstants.levelNumToStartAds, 2);
  EXPECT_FLOAT_EQ(AppConstants.TaichiMaxValue, 0.14f);
}

} // namespace
