/*
 * Drives the consent flow from launch settings to the preferences it leaves behind. The first
 * suite starts the runtime under simulated conditions, lets the player answer or not, then reads
 * the log and the stored values. The second test starts from a consent already given and changes
 * it through the privacy button. The last suite skips the runtime start and calls
 * UpdateAdServingMode directly on hand-written IABTCF keys. Settings and stored answers must be in
 * place before Initialize, because the flow runs from there.
 */
#include "engine/io/prefs.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/consent/consent_preferences_button.h"
#include "monetization/consent/new_admob_consent.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/sim/consent_form_panel.h"
#include "runtime_fixture.h"

#include <ostream>

using Monetization::Runtime::AnalyticsManager;
using Monetization::Runtime::ConsentPreferencesButton;
using Monetization::Runtime::FirebaseAnalyticsNetwork;
using Monetization::Runtime::MonetizationInitializeOnLoad;
using Monetization::Runtime::MonetizationPreferences;
using Monetization::Runtime::NewAdmobConsent;
namespace Sim = Monetization::Runtime::Sim;

namespace {

// Consents and Refuses each lead to one button press; with the other values the test presses
// nothing and just lets time pass.
enum class Player { Answers, Consents, Refuses, NeverSeesAForm };

struct ConsentCase {
  const char *name;
  bool europeanArea;
  bool formLoads;
  bool answeredBefore; // HasUserConsent_UMP stored on an earlier launch
  Player player;
  // Matched inside the log line "[UMP] <status>: OK", so it has to be spelled exactly as the
  // runtime logs it.
  const char *status;     // the first result logged
  // True after a refusal as well: it tells that the question is settled, while personalizedAds
  // tells what the answer was.
  bool rememberedConsent; // HasUserConsent_UMP afterwards
  // PersonalizedAds reads true when nothing is stored, which is why a form that times out still
  // expects true here.
  bool personalizedAds;
  bool europeanAreaStored;
};

void PrintTo(const ConsentCase &c, std::ostream *out) { *out << c.name; }

using ConsentFlowPreferences = testsupport::RuntimeTest;

class ConsentFlow : public testsupport::RuntimeTest,
                    public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentFlow, EveryAnswerStartsTheServicesOnceAndOnlyGivenConsentIsRemembered) {
  const ConsentCase &c = GetParam();
  // The settings are replaced as a whole, so fields not set here take their defaults whatever an
  // earlier case used.
  Sim::SimSettings settings;
  settings.EuropeanArea = c.europeanArea;
  settings.ConsentFormLoads = c.formLoads;
  Sim::SimSettings::Use(settings);
  MonetizationPreferences::PrivacyPolicy.Set(true);
  // An earlier launch leaves both the flag and the purpose string behind, so both are seeded. With
  // all purposes granted the case expects personalized adverts.
  if (c.answeredBefore) {
    MonetizationPreferences::HasUserConsent_UMP.Set(true);
    engine::PlayerPrefs::SetString("IABTCF_PurposeConsents", "11111111111");
  }

  MonetizationInitializeOnLoad::Activate();
  MonetizationInitializeOnLoad::Initialize();
  // The form needs time to come up: Press looks the button up by name and fails the test if it is
  // not there yet.
  Seconds(1.5);
  if (c.player == Player::Consents) Press(Sim::kConsentButtonName);
  if (c.player == Player::Refuses) Press(Sim::kDoNotConsentButtonName);
  // Long enough for the case whose form does not load to reach its Timeout result, 12.5 seconds
  // after Initialize in total.
  Seconds(11);

  EXPECT_TRUE(log.Contains(std::string("[UMP] ") + c.status + ": OK")) << "first answer";
  // Exactly one, so neither an answer nor a timeout may start the services a second time.
  EXPECT_EQ(log.Count("[SDK] Initializing Analytics Manager..."), 1);
  EXPECT_TRUE(AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>());
  EXPECT_EQ(MonetizationPreferences::HasUserConsent_UMP.Get(), c.rememberedConsent);
  EXPECT_EQ(MonetizationPreferences::PersonalizedAds.Get(), c.personalizedAds);
  EXPECT_EQ(MonetizationPreferences::ConsentEuropeanArea.Get(), c.europeanAreaStored);
  EXPECT_FALSE(engine::GameObject::Find(Sim::kConsentFormName)) << "no form left on screen";
}

// ConsentGiven and ConsentRefused differ in the pressed button alone and both log ShowSuccess; the
// personalized flag tells them apart. In AnsweredOnAnEarlierLaunch the stored area stays false
// although the simulated player is in Europe, since the flow ends at HasConsent.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ConsentFlow,
    ::testing::Values(
        ConsentCase{"OutsideTheEuropeanArea", false, true, false, Player::NeverSeesAForm,
                    "CanRequestAds", true, true, false},
        ConsentCase{"ConsentGiven", true, true, false, Player::Consents, "ShowSuccess", true, true,
                    true},
        ConsentCase{"ConsentRefused", true, true, false, Player::Refuses, "ShowSuccess", true,
                    false, true},
        // The form never comes: the services start anyway, and the next launch asks again.
        ConsentCase{"FormTimesOut", true, false, false, Player::NeverSeesAForm, "Timeout", false,
                    true, false},
        ConsentCase{"AnsweredOnAnEarlierLaunch", true, true, true, Player::NeverSeesAForm,
                    "HasConsent", true, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConsentFlowPreferences, ThePrivacyButtonReopensTheOptionsOnceAtATimeAndStoresTheNewAnswer) {
  Sim::SimSettings settings;
  settings.EuropeanArea = true;
  Sim::SimSettings::Use(settings);
  MonetizationPreferences::PrivacyPolicy.Set(true);
  MonetizationInitializeOnLoad::Initialize();
  Seconds(1.5);
  Press(Sim::kConsentButtonName);
  app.Frames(3);
  // Fixes the starting point: without a true here, the false at the end would not prove that the
  // second answer was stored.
  ASSERT_TRUE(MonetizationPreferences::PersonalizedAds.Get());

  engine::GameObject *parent = engine::GameObject::Create("PrivacyButton");
  auto *button = parent->AddComponent<ConsentPreferencesButton>();
  button->buttonParent = parent;
  // Gives the new component a frame to run before its effect on the parent is checked.
  app.Frame();
  EXPECT_TRUE(parent->activeSelf()) << "the options are required in the European area";
  // No frame passes between the two calls, so the second one arrives while the first is still
  // loading; a single toast shows that it was dropped.
  button->OpenSettings();
  button->OpenSettings();
  EXPECT_EQ(Records("toast").size(), 1u) << "a second press while loading is ignored";
  Press(Sim::kDoNotConsentButtonName);
  // The answer needs a few frames to come back, after which isLoading must be cleared or the
  // button would stay blocked.
  app.Frames(3);
  EXPECT_FALSE(button->isLoading);
  EXPECT_FALSE(MonetizationPreferences::PersonalizedAds.Get());
}

struct PurposeCase {
  const char *name;
  const char *purposes; // nullptr: the key is absent
  int gdprApplies;
  bool personalized;
  bool europeanArea;
};

void PrintTo(const PurposeCase &c, std::ostream *out) { *out << c.name; }

class ServingMode : public testsupport::RuntimeTest,
                    public ::testing::WithParamInterface<PurposeCase> {};

TEST_P(ServingMode, PurposesOneToFourSevenNineAndTenDecidePersonalAdverts) {
  const PurposeCase &c = GetParam();
  // The fixture gives each case a fresh App, so skipping the call really leaves the key absent.
  if (c.purposes) engine::PlayerPrefs::SetString("IABTCF_PurposeConsents", c.purposes);
  engine::PlayerPrefs::SetInt("IABTCF_gdprApplies", c.gdprApplies);
  NewAdmobConsent::UpdateAdServingMode();
  EXPECT_EQ(MonetizationPreferences::PersonalizedAds.Get(), c.personalized);
  EXPECT_EQ(MonetizationPreferences::ConsentEuropeanArea.Get(), c.europeanArea);
}

// Character positions count from one: "1111011111" has its zero at purpose five, which does not
// matter, and "1111110111" has it at purpose seven, which turns personal adverts off. Nine
// characters leave purpose ten without an answer, and that counts as refused. The area follows
// gdprApplies alone, whatever the string says.
INSTANTIATE_TEST_SUITE_P(
    Purposes, ServingMode,
    ::testing::Values(PurposeCase{"All", "1111111111", 1, true, true},
                      PurposeCase{"OnlyPurposeFiveRefused", "1111011111", 1, true, true},
                      PurposeCase{"OnlyPurposeSevenRefused", "1111110111", 1, false, true},
                      PurposeCase{"GdprDoesNotApply", "0000000000", 0, false, false},
                      PurposeCase{"TooShort", "111111111", 1, false, true},
                      PurposeCase{"Missing", nullptr, 0, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
