/*
 * Drives the runtime from one engine object: Start fills the tick list and Update walks it in
 * order each frame. The internet panel is queued as a delayed action, which is itself run by a
 * manager in that list, and then joins the list if the settings ask for it. App pause and focus
 * changes are followed while the object is enabled, and destroying it shuts the managers down.
 */
#include "monetization/facade/monetization_runner.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_lifecycle.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/remote_config_manager.h"
#include "monetization/consent/consent_manager.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/runtime/message.h"

#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

namespace Monetization::Runtime {

namespace {
constexpr float kCreateInternetPanelSeconds = 2.0f;

// Gives the readable name of the tickable's actual class for the log. __cxa_demangle allocates
// with malloc, hence the std::free deleter; if it fails, the raw type name is used.
std::string TypeName(const ITickable &tickable) {
  int status = 0;
  std::unique_ptr<char, void (*)(void *)> name(
      abi::__cxa_demangle(typeid(tickable).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(tickable).name();
}
} // namespace

MonetizationRunner &MonetizationRunner::Create() {
  if (MonetizationRunner *alive = instance.get()) return *alive;
  auto *runner = engine::GameObject::Create(kObjectName)->AddComponent<MonetizationRunner>();
  instance = runner;
  return *runner;
}

void MonetizationRunner::Start() {
  // The dispatcher is ticked before the delayed actions in each frame.
  tickables.push_back(&ThreadDispatcher::Instance());
  tickables.push_back(&DelayedActionManager::Instance());
  engine::World::Current().DontDestroyOnLoad(gameObject());
  // The delayed action may outlive this object, so it holds a Ref and checks it; a bare `this`
  // could dangle.
  engine::Ref<MonetizationRunner> self = this;
  DelayedActionManager::Add(
      [self] {
        if (MonetizationRunner *runner = self.get()) runner->CreateInternetPanel();
      },
      kCreateInternetPanelSeconds, "Create Internet Panel");
}

// Both settings are looked at when the delayed action runs, so a remote value that arrives within
// the first two seconds still counts.
void MonetizationRunner::CreateInternetPanel() {
  if (internetPanel_) return;
  if (InternetPanelConfiguration::Load().Visibility != PanelVisibility::UpdateLoop ||
      !RemoteConfigManager::Configuration().ShowInternetPopup)
    return;
  internetPanel_.emplace();
  // The list points into the optional's own storage. The guard at the top keeps the panel from
  // being built twice, which would destroy the first one while it is listed.
  tickables.push_back(&*internetPanel_);
}

void MonetizationRunner::OnEnable() {
  engine::AppLifecycle::pauseChanged.Add(this, &MonetizationRunner::OnApplicationPause);
  engine::AppLifecycle::focusChanged.Add(this, &MonetizationRunner::OnApplicationFocus);
}

void MonetizationRunner::OnDisable() {
  engine::AppLifecycle::pauseChanged.Remove(this, &MonetizationRunner::OnApplicationPause);
  engine::AppLifecycle::focusChanged.Remove(this, &MonetizationRunner::OnApplicationFocus);
}

void MonetizationRunner::Update() {
  // By index: a tickable may add another.
  for (std::size_t i = 0; i < tickables.size(); ++i) {
    // Copied out of the vector first: a push_back during Tick may move the elements, and the catch
    // below still needs the pointer.
    ITickable *tickable = tickables[i];
    if (!tickable) continue;
    // A std::exception costs this entry the current frame only; the loop goes on, and the entry is
    // ticked again next frame.
    try {
      tickable->Tick();
    } catch (const std::exception &e) {
      Message::LogError(Tag::SDK, std::string(kObjectName) + ": tickable " + std::to_string(i) +
                                      " (" + TypeName(*tickable) + ") threw: " + e.what());
    }
  }
}

void MonetizationRunner::OnApplicationPause(bool paused) {
  Message::Log(Tag::AppCycle, std::string("OnApplicationPause : ") + (paused ? "True" : "False"));
  if (!paused) AdsManager::ShowAppOpen();
  Message::Log(Tag::Admob,
               std::string("AppStateChanged: ") + (paused ? "Background" : "Foreground"));
  if (!paused) ThreadDispatcher::Enqueue(AdsManager::ShowAppOpen);
}

void MonetizationRunner::OnApplicationFocus(bool focused) {
  Message::Log(Tag::AppCycle, std::string("OnApplicationFocus : ") + (focused ? "True" : "False"));
}

// The list is emptied as well because its entries are plain pointers, one of them possibly to the
// panel that dies with this object.
void MonetizationRunner::OnDestroy() {
  AdsManager::Dispose();
  ConsentManager::Clear();
  AnalyticsManager::Clear();
  RemoteConfigManager::Dispose();
  tickables.clear();
}

} // namespace Monetization::Runtime
