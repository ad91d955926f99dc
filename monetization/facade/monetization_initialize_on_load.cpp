// Index: state · before the first scene · Initialize · remote configuration · privacy and consent
#include "monetization/facade/monetization_initialize_on_load.h"

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/io/json.h"
#include "engine/io/trace.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/analytics/remote_config_manager.h"
#include "monetization/consent/consent_manager.h"
#include "monetization/consent/privacy_configuration.h"
#include "monetization/consent/privacy_policy_panel.h"
#include "monetization/facade/configurations.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/facade/monetization_services.h"
#include "monetization/facade/monetization_runner.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/runtime/message.h"

namespace Monetization::Runtime {

namespace {

// --- State

constexpr float kConsentDelaySeconds = 1.0f;

// Start-up's state for the whole process. The two flags live differently: Initialize clears
// SDKsFlag on each run, while waitingForPolicy outlasts a rerun, so that a second panel and
// listener are not added while the first panel is up.
struct StartUpState {
  bool SDKsFlag = false;         // the services were started since the last Initialize
  bool waitingForPolicy = false; // the privacy panel is up and its listener added
  MonetizationInitializeOnLoad::GameRemoteHooks game;
};

StartUpState &State() {
  static StartUpState state;
  return state;
}

// Runs when the start-up fetch ends. The game's hook goes first, so the game reads its values even
// when the AdsSettings text is empty or malformed and the report below is given up.
void OnFetchCompleteWithSuccess(bool success, const std::string &) {
  if (!success) return;
  if (State().game.readRemoteData) State().game.readRemoteData();
  const std::string text =
      RemoteConfigManager::GetRemoteValue<std::string>(RemoteConfigManager::kAdsSettingsKey).Value;
  if (text.empty()) return;
  const auto settings = engine::ParseJson(text);
  if (!settings || !settings->is_object()) {
    Message::LogError(Tag::Firebase, "the fetched AdsSettings is not a JSON object; not sent");
    return;
  }
  // Sent as the parsed object, so the settings are nested JSON in the event and not one quoted
  // string.
  AnalyticsManager::SendEvent("Monetization", {{"RemoteSettings", *settings}});
}

} // namespace

// --- Before the first scene

void MonetizationInitializeOnLoad::Activate() {
  // The default is 0, so the first launch stores and logs 1.
  const int sessions = MonetizationPreferences::SessionCount.Get() + 1;
  MonetizationPreferences::SessionCount.Set(sessions);
  Message::Log(Tag::SDK, "Session Count : " + std::to_string(sessions));
  AnalyticsManager::CreateNetworks();
}

// With AutoInitialize off nothing more starts here, and the game must call Initialize itself.
void MonetizationInitializeOnLoad::OnGameInitialized() {
  if (SDKConfiguration::Load().AutoInitialize) Initialize();
}

// Replaces both hooks together. Set them before Initialize: registerDefaults is called during it,
// and a hook set later misses that run.
void MonetizationInitializeOnLoad::SetGameRemoteHooks(GameRemoteHooks hooks) {
  State().game = std::move(hooks);
}

// --- Initialize

void MonetizationInitializeOnLoad::Initialize() {
  // Clearing the flag lets this run's consent answer initialize the analytics and advert managers
  // again.
  State().SDKsFlag = false;
  Message::Log(Tag::SDK, "Initializing NorvaleMonetization v5.4.0");
  // The runner ticks the delayed actions, and the consent step queued by OnPolicyAccepted depends
  // on those ticks.
  MonetizationRunner::Create();
  // The desktop's form of keeping the screen awake: a record that it was asked.
  engine::Trace::Record("platform", {{"call", "ScreenNeverSleep"}});
  PrepareRemoteConfig();
  OpenPrivacyPanel();
}

// Clears this state and then the managers' own. Assigning {} also drops the game's remote hooks,
// and the last line drops its pacing hooks, so both must be set again before the next start.
void MonetizationInitializeOnLoad::Reset() {
  State() = {};
  ThreadDispatcher::Instance().Clear();
  DelayedActionManager::Instance().Clear();
  ConsentManager::Clear();
  AnalyticsManager::Clear();
  RemoteConfigManager::Dispose();
  FirebaseAnalyticsNetwork::DependenciesAvailable = false;
  InternetPanelManager::Reset();
  AdsManager::Reset();
  MonetizationServices::Ads::gamePacing = {};
}

// --- Remote configuration

void MonetizationInitializeOnLoad::PrepareRemoteConfig() {
  // The built-in ad settings are registered as JSON text under the key that
  // OnFetchCompleteWithSuccess later reads back.
  RemoteConfigManager::AddOrUpdateValue(RemoteConfigManager::kAdsSettingsKey,
                                        RemoteConfiguration::Load().ToJson());
  RemoteConfigManager::AddOrUpdateValue("Taichi_Enabled", false);
  RemoteConfigManager::AddOrUpdateValue("Taichi_MaxValue", 0.15f);
  RemoteConfigManager::AddOrUpdateValue("Taichi_AdImpressionCount", std::int32_t{20});
  // Called after the runtime's own defaults and before the fetch can start, so the game's defaults
  // are in place by then.
  if (State().game.registerDefaults) State().game.registerDefaults();
  // Set before the dependency check, which is handed RemoteConfigManager::Initialize; the other
  // way round, a quick fetch could finish with no listener.
  RemoteConfigManager::SetStartUpFetchListener(OnFetchCompleteWithSuccess);
  FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(RemoteConfigManager::Initialize);
}

// --- Privacy and consent

void MonetizationInitializeOnLoad::OpenPrivacyPanel() {
  // A player who accepted in an earlier session goes straight on to consent without loading the
  // panel.
  if (MonetizationPreferences::PrivacyPolicy.Get()) {
    OnPolicyAccepted();
    return;
  }
  if (State().waitingForPolicy) return; // the panel of an earlier run is still up
  State().waitingForPolicy = true;
  // Added before the panel is loaded, so an acceptance cannot come before its listener.
  PrivacyPolicyPanel::OnPolicyAcceptedEvent.Add(nullptr, [] {
    State().waitingForPolicy = false;
    OnPolicyAccepted();
  });
  const std::string address = PrivacyConfiguration::Load().PanelPath;
  auto load = engine::Assets::Current().InstantiateAsync(address);
  // Captures by copy, because this function may have returned by the time the load completes.
  load->OnCompleted([load, address] {
    engine::GameObject *panel = load->succeeded() ? load->result().get() : nullptr;
    if (!panel) {
      Message::LogError(Tag::SDK, "the privacy panel '" + address + "' failed to load");
      return;
    }
    // The splash replaces the boot scene while the panel is up.
    engine::World::Current().DontDestroyOnLoad(panel);
  });
}

// Both ways through OpenPrivacyPanel meet here, the stored acceptance and the fresh one.
void MonetizationInitializeOnLoad::OnPolicyAccepted() {
  Message::Log(Tag::SDK, "On Privacy Policy panel accepted.");
  DelayedActionManager::Add([] { ConsentManager::InitializeAsync(OnComplete); },
                            kConsentDelaySeconds);
}

// Starts the services on the first answer whatever its status, so a consent result other than
// success does not hold them back. Later answers in the same run find SDKsFlag set and skip the
// start.
void MonetizationInitializeOnLoad::OnComplete(const UMPResult &result) {
  Message::Log(Tag::UMP, std::string(UMPStatusName(result.Status)) + ": " + result.Message);
  if (!State().SDKsFlag) {
    AnalyticsManager::Initialize();
    // Only now: no advert is asked for before the policy is accepted and consent answered.
    AdsManager::Initialize();
    State().SDKsFlag = true;
  }
  // Comes after the start above, so even on the first answer the services have been initialized
  // before the consent update reaches them.
  if (result.Status == UMPStatus::ShowSuccess) ConsentManager::UpdateAllServices();
}

} // namespace Monetization::Runtime
