/*
 * Follows remote values from the game's defaults, through a fetch, to what the game reads. Start
 * writes the remote file, registers the hooks and calls Initialize; the fetched values arrive in
 * the frames stepped afterwards. A test can therefore look at the defaults right after Start and
 * at the fetched values some frames later. The typed RemoteValue members serve as the game's
 * reading side, and the reads counter shows how often the game was told of new data.
 */
#include "monetization/analytics/remote_config_manager.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/facade/monetization_services.h"
#include "runtime_fixture.h"


using Monetization::Runtime::FetchSource;
using Monetization::Runtime::MonetizationInitializeOnLoad;
using Monetization::Runtime::MonetizationPreferences;
using Monetization::Runtime::MonetizationServices;
using Monetization::Runtime::RemoteConfigManager;
using Monetization::Runtime::RemoteValue;

namespace {

class RemoteConfig : public testsupport::RuntimeTest {
protected:
  // Starts the runtime with the remote file holding `json` (nothing: no file, the fetch fails).
  void Start(const char *json) {
    // Has to come before Initialize, which begins the fetch that reads this file.
    UseRemoteValues(json);
    MonetizationPreferences::PrivacyPolicy.Set(true);
    MonetizationInitializeOnLoad::Activate();
    // Both hooks capture the fixture, which owns the values and the counter. They are set before
    // Initialize so that the defaults are there for the first read.
    MonetizationInitializeOnLoad::SetGameRemoteHooks({.registerDefaults =
                                                          [this] {
                                                            delay.SetDefault(30);
                                                            stopAd.SetDefault(true);
                                                            threshold.SetDefault(0.14);
                                                            order.SetDefault("black,white");
                                                          },
                                                      .readRemoteData = [this] { ++reads; }});
    MonetizationInitializeOnLoad::Initialize();
  }

  const RemoteValue<std::int64_t> delay{"NextInterstitialDelay"};
  const RemoteValue<bool> stopAd{"StopAdNoThanks"};
  const RemoteValue<float> threshold{"TaichiMaxValue"};
  const RemoteValue<std::string> order{"FemaleDollsSequence"};
  // Goes up once for each time the runtime tells the game that fetched data is ready.
  int reads = 0;
};

TEST_F(RemoteConfig, DefaultsServeBeforeTheFetchAndTheFetchedValuesAfterIt) {
  // The boolean comes as the text "false" and must still be understood. FemaleDollsSequence is
  // left out, so that key has to fall back to its default.
  Start(R"({"NextInterstitialDelay": 60, "StopAdNoThanks": "false", "TaichiMaxValue": 0.2,
            "AdsSettings": "{\"ShowInternetPopup\": false}"})");
  // No frame has run since Initialize, so the fetch cannot have been applied yet.
  EXPECT_EQ(delay.Value(), 30);
  EXPECT_TRUE(RemoteConfigManager::Configuration().ShowInternetPopup);
  app.Frames(3);

  EXPECT_EQ(reads, 1);
  EXPECT_EQ(delay.Value(), 60);
  EXPECT_FALSE(stopAd.Value());
  EXPECT_FLOAT_EQ(threshold.Value(), 0.2f);
  EXPECT_EQ(RemoteConfigManager::GetRemoteValue<std::string>("FemaleDollsSequence").Source,
            FetchSource::DefaultValue);
  EXPECT_EQ(order.Value(), "black,white");
  EXPECT_FALSE(RemoteConfigManager::Configuration().ShowInternetPopup);
  // This is the field inside AdsSettings, not the top-level key of the same name: the key became
  // 60 while the field, absent from the fetched AdsSettings, stays at 10.
  EXPECT_EQ(RemoteConfigManager::Configuration().NextInterstitialDelay, 10) << "kept";
  const auto sent = Delivered("AppMetrica", "event");
  ASSERT_FALSE(sent.empty());
  // The report carries just the setting that was fetched, without the untouched ones.
  EXPECT_EQ(sent.back()["json"],
            nlohmann::json::parse(R"({"RemoteSettings": {"ShowInternetPopup": false}})"));
}

TEST_F(RemoteConfig, GarbageFetchedValuesLeaveTheDefaults) {
  // Each value fails in its own way: words where a number or a boolean is due, a number too large
  // for a float, and a settings text that breaks off in the middle. The fetch itself succeeds, so
  // the game is still told once.
  Start(R"({"NextInterstitialDelay": "soon", "StopAdNoThanks": "maybe",
            "TaichiMaxValue": 1e300, "AdsSettings": "{\"ShowInternetPopup\": 3, \"NextInt"})");
  app.Frames(3);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(delay.Value(), 30);
  EXPECT_TRUE(stopAd.Value());
  EXPECT_FLOAT_EQ(threshold.Value(), 0.14f) << "out of a float's range";
  EXPECT_TRUE(RemoteConfigManager::Configuration().ShowInternetPopup);
  EXPECT_TRUE(log.Contains("[Firebase] 1st RemoteValue of key 'NextInterstitialDelay' failed!"));
  // A key with neither a default nor a fetched value reads as zero.
  EXPECT_EQ(RemoteValue<int>{"Unknown"}.Value(), 0);
}

TEST_F(RemoteConfig, ANumberBeyondAnIntegersRangeIsNoIntegerAndNoFileHangsTheFetch) {
  // Casting 1e300 to a 64-bit integer was undefined behaviour (garbage, or a UBSan stop).
  Start(R"({"Huge": 1e300})");
  // Covers the default path, while "Huge" in the file covers the fetched one; both must give 0
  // instead of a cast result.
  MonetizationServices::Remote::AddOrUpdateValue("HugeDefault", 1e300);
  app.Frames(3);
  EXPECT_EQ(RemoteValue<std::int64_t>{"HugeDefault"}.Value(), 0);
  EXPECT_EQ(RemoteValue<int>{"HugeDefault"}.Value(), 0);
  EXPECT_TRUE(log.Contains("the default of key 'HugeDefault' is not a value of the asked type"));
  EXPECT_EQ(RemoteValue<std::int64_t>{"Huge"}.Value(), 0);
}

TEST_F(RemoteConfig, AFailedFetchKeepsTheDefaultsAndTellsTheGameNothing) {
  // With a null pointer no file is written and no path is set, which makes the fetch fail.
  Start(nullptr);
  app.Frames(3);
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(delay.Value(), 30);
  EXPECT_TRUE(log.Contains("RemoteConfig FetchComplete was unsuccessful"));
}

TEST_F(RemoteConfig,
       InitializingTwiceKeepsOneRuntimeObjectAndOneSubscriptionAndUpdatesTheDefaults) {
  // The file holds a key the game does not use, so both fetches succeed without changing its
  // values.
  Start(R"({"Other": 1})");
  // Runs registerDefaults again on keys that already exist, which is what produces the "RemoteKey
  // Updated" line.
  MonetizationInitializeOnLoad::Initialize();
  app.Frames(3);
  EXPECT_TRUE(log.Contains("[Firebase] RemoteKey Updated : NextInterstitialDelay"));
  EXPECT_EQ(log.Count("RemoteConfig data loaded"), 2) << "each Initialize fetches";
  // Two fetches with one subscription give 2; a second subscription would push the count higher.
  EXPECT_EQ(reads, 2) << "one subscription: one read per fetch";
  int runtimeObjects = 0;
  app.world().ForEachObject([&](const engine::GameObject &object) {
    runtimeObjects += object.name() == "MonetizationObject";
  });
  EXPECT_EQ(runtimeObjects, 1);
}

} // namespace
