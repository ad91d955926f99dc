#include "monetization/facade/monetization_services.h"

#include "engine/core/log.h"
#include "engine/io/trace.h"
#include "monetization/analytics/analytics_log.h"
#include "monetization/analytics/path_event.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Monetization::Runtime {

namespace {

using Ads = MonetizationServices::Ads;

void RecordAd(AdFormat format, std::string_view placement, std::string_view result) {
  engine::Trace::Record(
      "ad", {{"format", AdFormatName(format)}, {"placement", placement}, {"result", result}});
}

std::map<std::string, nlohmann::json, std::less<>> &RemoteValues() {
  static std::map<std::string, nlohmann::json, std::less<>> values;
  return values;
}

} // namespace

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
  case AdFormat::Interstitial: return "Interstitial";
  case AdFormat::Rewarded: return "Rewarded";
  case AdFormat::AppOpen: return "AppOpen";
  case AdFormat::Banner: return "Banner";
  case AdFormat::MRec: return "MRec";
  case AdFormat::CollapsibleBanner: return "CollapsibleBanner";
  }
  return "Unknown";
}

void Ads::ShowInterstitial(std::string_view placementName, const std::function<void()> &) {
  // No advert network yet: the gate finds nothing loaded, so nothing is shown.
  if (!HasInterstitial()) {
    RecordAd(AdFormat::Interstitial, placementName, "not_ready");
    return;
  }
  ShowInterstitialAd(placementName);
}

void Ads::ShowInterstitialAd(std::string_view placementName) {
  RecordAd(AdFormat::Interstitial, placementName, "not_ready");
}

bool Ads::HasInterstitial() { return false; }

void Ads::ExtendInterstitialTime() {}

bool Ads::HasRewarded() { return false; }

void Ads::ShowRewarded(const std::function<void()> &, std::string_view placementName) {
  RecordAd(AdFormat::Rewarded, placementName, "not_available");
}

void Ads::ShowBanner() {
  RecordAd(AdFormat::Banner, "", "not_loaded");
  OnBannerVisible.Raise(BannerStatus::Show);
}

void Ads::HideBanner() {
  RecordAd(AdFormat::Banner, "", "hidden");
  OnBannerVisible.Raise(BannerStatus::Hide);
}

void Ads::ShowMrec() { RecordAd(AdFormat::MRec, "", "not_loaded"); }

void MonetizationServices::Analytics::SendEvent(std::string_view eventName,
                                                std::span<const std::string> parameters) {
  const auto json = NestPath(parameters);
  if (!json) {
    engine::Log::Warning("[CustomEvent] event '" + std::string(eventName) +
                         "' has no parameters; not sent");
    return;
  }
  AnalyticsLog::Append("event", {{"name", eventName}, {"json", *json}});
}

template <class T>
void MonetizationServices::Remote::AddOrUpdateValue(std::string_view key, T value) {
  RemoteValues().insert_or_assign(std::string(key), nlohmann::json(std::move(value)));
}

template <class T> T MonetizationServices::Remote::GetRemoteValue(std::string_view key) {
  const auto &values = RemoteValues();
  const auto it = values.find(key);
  if (it == values.end()) {
    engine::Log::Warning("[Remote] no value registered for '" + std::string(key) + "'");
    return T{};
  }
  try {
    return it->second.get<T>();
  } catch (const nlohmann::json::exception &) {
    engine::Log::Warning("[Remote] value of '" + std::string(key) + "' has the wrong type");
  }
  return T{};
}

// The remote value types the game may ask for.
template void MonetizationServices::Remote::AddOrUpdateValue<bool>(std::string_view, bool);
template void MonetizationServices::Remote::AddOrUpdateValue<int>(std::string_view, int);
template void MonetizationServices::Remote::AddOrUpdateValue<float>(std::string_view, float);
template void MonetizationServices::Remote::AddOrUpdateValue<double>(std::string_view, double);
template void MonetizationServices::Remote::AddOrUpdateValue<std::string>(std::string_view,
                                                                          std::string);
template bool MonetizationServices::Remote::GetRemoteValue<bool>(std::string_view);
template int MonetizationServices::Remote::GetRemoteValue<int>(std::string_view);
template float MonetizationServices::Remote::GetRemoteValue<float>(std::string_view);
template double MonetizationServices::Remote::GetRemoteValue<double>(std::string_view);
template std::string MonetizationServices::Remote::GetRemoteValue<std::string>(std::string_view);

void MonetizationServices::Remote::Reset() { RemoteValues().clear(); }

void MonetizationServices::SDK::Initialize() {
  engine::Log::Message("[SDK] Initializing NorvaleMonetization v5.4.0");
}

} // namespace Monetization::Runtime
