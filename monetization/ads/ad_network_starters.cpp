/*
 * Starts each network's SDK and brings its answer back to the main thread. Both starters keep the
 * ready callback in a member and give the SDK a lambda that holds only a weak pointer, which is
 * locked once the dispatcher runs the queued work.
 */
#include "monetization/ads/ad_network_starters.h"

#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/remote_config_manager.h"
#include "monetization/consent/applovin_consent_settings.h"
#include "monetization/consent/consent_manager.h"
#include "monetization/runtime/custom_dispatcher.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/device_info.h"

#include <memory>

namespace Monetization::Runtime {

void AdNetworkAppLovin::Initialize(const std::string &, std::function<void()> onInitialized) {
  if (RemoteConfigManager::Configuration().DisableMaxOn2GBDevices &&
      Sim::DeviceInfo::SystemMemoryMB() <= kLowMemoryMB) {
    Message::LogWarning(Tag::Applovin,
                        "Failed to initialize MAX because 2GB devices are disabled via remote "
                        "config!");
    // Nothing is stored or started here, so the ads manager never marks this network initialized
    // and its requests pass on to the next one.
    return;
  }
  callback = std::move(onInitialized);
  Message::Log(Tag::Applovin, "Initializing...");
  // MAX expects consent flags before its SDK starts, so this stays ahead of Initialize.
  ConsentManager::AddAndUpdateConsentService(std::make_shared<ApplovinConsentSettings>());
  Sim::AdNetworkSim::AppLovin().Initialize(
      [self = weak_from_this()](bool success, std::string country) {
        ThreadDispatcher::Enqueue([self, success, country] {
          const auto live = self.lock();
          // The starter can go between the SDK's answer and this queued call, for instance when
          // AdsManager::Dispose clears the networks.
          if (!live) return;
          Message::Log(Tag::Applovin, "Successfully Initialized");
          if (live->callback) live->callback();
          live->CountryFound = !country.empty();
          AnalyticsManager::SendEvent(
              "Monetization",
              {{"Applovin", {{"Initialized", success}, {"CountryFound", live->CountryFound}}}});
        });
      });
}

void AdNetworkAdmob::Initialize(const std::string &, std::function<void()> onInitialized) {
  callback = std::move(onInitialized);
  Message::Log(Tag::Admob, "Initializing...");
  Sim::AdNetworkSim::Admob().Initialize([self = weak_from_this()](bool, std::string) {
    ThreadDispatcher::Enqueue([self] {
      const auto live = self.lock();
      if (!live) return;
      Message::Log(Tag::Admob, "Successfully initialized");
      if (live->callback) live->callback();
    });
  });
}

} // namespace Monetization::Runtime
