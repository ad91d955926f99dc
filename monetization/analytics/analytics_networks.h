// What an analytics service can be asked: the four roles the analytics manager keeps lists of.
#pragma once

#include "monetization/facade/ad_format.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Monetization::Runtime {

// An event's parameters: a JSON object whose values are numbers, texts or nested objects.
using EventParameters = nlohmann::json;

// One paid advert impression.
struct AdRevenueInfo {
  std::string Platform{};   // "AppLovin" or "Admob"
  std::string AdSource{};   // the network that filled it
  std::string AdUnitName{}; // unit id
  std::string AdPlacement{};
  AdFormat Format = AdFormat::Interstitial;
  double Revenue = 0;
  std::string Currency = "USD";
};

class IInitializableNetwork {
public:
  virtual ~IInitializableNetwork() = default;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
};

class IEventsNetwork {
public:
  virtual ~IEventsNetwork() = default;
  virtual void SendEvent(std::string_view name) = 0;
  virtual void SendEvent(std::string_view name, const EventParameters &parameters) = 0;
};

class IRevenueNetwork {
public:
  virtual ~IRevenueNetwork() = default;
  virtual void ReportAdRevenue(const AdRevenueInfo &info) = 0;
};

} // namespace Monetization::Runtime
