// The banner and the medium rectangle: the game's wishes against what the simulated networks
// draw, the fallback to AdMob, app-open adverts hiding both, and the MAX starter's conditions
// (the low-memory switch, its start report).
#include "ads_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/facade/monetization_services.h"
#include "monetization/sim/test_banner_overlay.h"

#include <fstream>
#include <ostream>
#include <vector>

using Monetization::Runtime::AdsManager;
using Monetization::Runtime::MonetizationPreferences;
using Ads = Monetization::Runtime::MonetizationServices::Ads;
using testsupport::AdsManagerTest;
namespace Sim = Monetization::Runtime::Sim;

namespace {

// The network named on the strip on screen, or "" when it is not there.
std::string OnScreen(const char *name) {
  const engine::GameObject *label = engine::GameObject::Find(std::string(name) + "/Strip/Label");
  if (!label) return "";
  const std::string text = label->GetComponent<engine::ui::Text>()->text;
  return text.substr(text.rfind(' ') + 1);
}

// What the game does: the menu shows the banner, a panel opens (banner hidden, MREC shown) and
// closes (MREC hidden, banner shown), with time for loads in between.
enum class Step { ShowBanner, HideBanner, ShowMrec, HideMrec, Wait };

struct WishCase {
  const char *name;
  double appLovinFill;
  std::vector<Step> steps;
  const char *banner; // the network whose banner is on screen at the end; "" none
  const char *mrec;
};
void PrintTo(const WishCase &c, std::ostream *out) { *out << c.name; }

class BannerWishes : public AdsManagerTest, public ::testing::WithParamInterface<WishCase> {};

TEST_P(BannerWishes, WhatTheGameWantsIsWhatIsOnScreen) {
  const WishCase &c = GetParam();
  Sim::SimSettings settings;
  settings.AppLovin.FillRate = c.appLovinFill;
  Start(settings);
  for (Step step : c.steps) {
    switch (step) {
    case Step::ShowBanner: Ads::ShowBanner(); break;
    case Step::HideBanner: Ads::HideBanner(); break;
    case Step::ShowMrec: Ads::ShowMrec(); break;
    case Step::HideMrec: AdsManager::HideMRec(); break;
    case Step::Wait: Seconds(2); break;
    }
  }
  Seconds(2);
  EXPECT_EQ(OnScreen(Sim::kAdBannerName), c.banner);
  EXPECT_EQ(OnScreen(Sim::kAdMrecName), c.mrec);
}

using S = Step;
const std::vector<Step> kPanelOpen{S::ShowBanner, S::Wait, S::HideBanner, S::ShowMrec};
const std::vector<Step> kPanelClosed{S::ShowBanner, S::Wait,     S::HideBanner, S::ShowMrec,
                                     S::Wait,       S::HideMrec, S::ShowBanner};

INSTANTIATE_TEST_SUITE_P(
    Screens, BannerWishes,
    ::testing::Values(WishCase{"NothingWanted", 1, {}, "", ""},
                      WishCase{"MenuStart", 1, {S::ShowBanner}, "AppLovin", ""},
                      WishCase{"PanelOpen", 1, kPanelOpen, "", "AppLovin"},
                      WishCase{"PanelClosed", 1, kPanelClosed, "AppLovin", ""},
                      WishCase{"PanelOpenAppLovinEmpty", 0, kPanelOpen, "", "Admob"},
                      WishCase{"PanelClosedAppLovinEmpty", 0, kPanelClosed, "Admob", ""},
                      // AdMob's banner loads after the wish is gone: hidden at once.
                      WishCase{"UnwantedWhenLoaded", 0, {S::ShowBanner, S::HideBanner}, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ABannerWishedBeforeTheNetworksStartShowsWhenItLoads) {
  Ads::ShowBanner();
  EXPECT_EQ(Results("Banner"), std::vector<std::string>{"wanted"});
  Start();
  EXPECT_EQ(OnScreen(Sim::kAdBannerName), "AppLovin");
  const engine::GameObject *strip = engine::GameObject::Find("AdBanner/Strip");
  ASSERT_TRUE(strip);
  EXPECT_TRUE(log.Contains("[Applovin] BANNER IS CREATED & LOADING, SIZE : Adaptive, Position : "
                           "BottomCenter"));
  EXPECT_EQ(Delivered("AppMetrica", "revenue").size(), 1u) << "one impression per load";
}

TEST_F(AdsManagerTest, AnAppOpenAdvertHidesTheBannersAndBringsBackWhatWasWanted) {
  MonetizationPreferences::HasUserConsent_UMP.Set(true);
  Start();
  Ads::ShowBanner();
  Seconds(6); // past the first app-open moment
  AdsManager::ShowAppOpen();
  app.Frames(2);
  EXPECT_EQ(OnScreen(Sim::kAdBannerName), "") << "nothing over the app-open advert";
  Seconds(Sim::TestAdvertOverlay::kInterstitialSeconds + 0.1);
  Press(Sim::kAdCloseButtonName);
  Seconds(0.1);
  EXPECT_EQ(OnScreen(Sim::kAdBannerName), "AppLovin");
  EXPECT_EQ(OnScreen(Sim::kAdMrecName), "") << "the medium rectangle was not wanted";

  // A click on the banner leaves the app: no app-open advert on the way back.
  Seconds(11);
  Press("AdBanner/Strip");
  app.Frames(2);
  AdsManager::ShowAppOpen();
  EXPECT_TRUE(log.Contains("isReady: False"));
}

struct StarterCase {
  const char *name;
  int memoryMB;
  bool switchOn; // the remote DisableMaxOn2GBDevices
  const char *country;
  const char *server; // who shows the interstitial
  const char *report; // MAX's start report, "" none
};
void PrintTo(const StarterCase &c, std::ostream *out) { *out << c.name; }

class MaxStarter : public AdsManagerTest, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(MaxStarter, StartsUnlessTheDeviceIsSmallAndTheSwitchIsOn) {
  const StarterCase &c = GetParam();
  Sim::SimSettings settings;
  settings.DeviceMemoryMB = c.memoryMB;
  settings.CountryCode = c.country;
  settings.RemoteConfigFile = dir.path() / "remote.json";
  std::ofstream(settings.RemoteConfigFile) << R"({"AdsSettings": "{\"DisableMaxOn2GBDevices\": )"
                                           << (c.switchOn ? "true" : "false") << R"(}"})";
  Start(settings);
  Seconds(10);
  AdsManager::ShowInterstitial("LevelNextBtn", {});
  EXPECT_EQ(Results("Interstitial"), std::vector<std::string>{std::string("shown:") + c.server});
  const bool refused = std::string(c.report).empty();
  EXPECT_EQ(log.Contains("[Applovin] Failed to initialize MAX because 2GB devices are disabled "
                         "via remote config!"),
            refused);
  std::string reports;
  for (const auto &event : Delivered("AppMetrica", "event"))
    if (event["json"].contains("Applovin")) reports += event["json"]["Applovin"].dump();
  EXPECT_EQ(reports, c.report);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, MaxStarter,
    ::testing::Values(StarterCase{"TwoGigabytes", 2048, true, "US", "Admob", ""},
                      StarterCase{"JustAbove", 2049, true, "US", "AppLovin",
                                  R"({"CountryFound":true,"Initialized":true})"},
                      StarterCase{"SwitchOff", 2048, false, "US", "AppLovin",
                                  R"({"CountryFound":true,"Initialized":true})"},
                      StarterCase{"NoCountry", 4096, true, "", "AppLovin",
                                  R"({"CountryFound":false,"Initialized":true})"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
