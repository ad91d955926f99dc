#include "monetization/ads/ads_manager.h"

#include "engine/core/log.h"

#include <string>

namespace Monetization::Runtime {

namespace {
bool appOpenOnLoad = true;
}

void AdsManager::ShowAppOpenOnLoad(bool value) {
  appOpenOnLoad = value;
  engine::Log::Message(std::string("[SDK] ShowAppOpenOnLoad : ") + (value ? "True" : "False"));
}

bool AdsManager::showAppOpenOnLoad() { return appOpenOnLoad; }

void AdsManager::Reset() { appOpenOnLoad = true; }

} // namespace Monetization::Runtime
