// The runtime's settings assets, each read from the content's "Configurations" resources when
// needed. A missing asset or field keeps the defaults written here; keys, tokens and test device
// ids are build settings and default to empty.
#pragma once

#include "monetization/facade/ad_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Monetization::Runtime {

struct SDKConfiguration {
  static constexpr std::string_view kResourcePath = "Configurations/SDKConfiguration";
  bool AutoInitialize = true;
  static SDKConfiguration Load();
};

enum class DebugGeography { Disabled = 0, GDPR = 1, Other = 2 };

struct ConsentConfiguration {
  static constexpr std::string_view kResourcePath = "Configurations/ConsentDebugging";
  int UMPLoadingTimeout = 10; // seconds of real time
  DebugGeography Geography = DebugGeography::Disabled;
  std::vector<std::string> DeviceIds; // test devices
  static ConsentConfiguration Load();
};

enum class PanelVisibility { ViaCode = 0, UpdateLoop = 1 };

struct InternetPanelConfiguration {
  static constexpr std::string_view kResourcePath = "Configurations/InternetPopupSettings";
  PanelVisibility Visibility = PanelVisibility::ViaCode;
  bool PauseTimeScale = true;
  bool MuteAudioListener = true;
  std::string PanelPath; // template address of the panel
  static InternetPanelConfiguration Load();
};

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel {
  Verbose = 0,
  Debug = 1,
  Info = 2,
  Warn = 3,
  Error = 4,
  Assert = 5,
  Suppress = 6
};

struct AdjustConfiguration {
  static constexpr std::string_view kResourcePath = "Configurations/AdjustToken";
  std::string AppToken;
  AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
  AdjustLogLevel LogLevel = AdjustLogLevel::Info;
  static AdjustConfiguration Load();
};

struct AppMetricaConfiguration {
  static constexpr std::string_view kResourcePath = "Configurations/AppMetricaSettings";
  std::string ApiKey;
  bool Logs = false;
  bool CrashReporting = true;
  bool NativeCrashReporting = true;
  bool SessionsAutoTracking = true;
  int SessionTimeout = 10; // seconds
  static AppMetricaConfiguration Load();
};

struct AdUnitInfo {
  AdFormat AdType = AdFormat::Interstitial;
  std::string AdUnitId;
};

// One advert network's app key and ad units.
struct AdNetworkInfo {
  std::string AppKey;
  std::vector<AdUnitInfo> AdUnitsInfo;
  // The first unit of `type`; nothing when the network has none.
  std::optional<AdUnitInfo> TryGetAdUnitInfo(AdFormat type) const;
};

enum class BannerSize { Adaptive = 0, Simple_320x50 = 1 };
enum class BannerPosition { Top = 0, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };
// The banner's seven, and two more only the medium rectangle has.
enum class MRecPosition {
  Top = 0,
  TopLeft,
  TopRight,
  Bottom,
  BottomLeft,
  BottomRight,
  Center,
  CenterLeft,
  CenterRight
};

// Where the banner and the medium rectangle sit, and the banner's size.
struct BannerSettings {
  BannerSize bannerSize = BannerSize::Adaptive;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  MRecPosition mrecPosition = MRecPosition::Bottom;
};

struct AdUnitsConfiguration {
  static constexpr std::string_view kResourcePath = "Configurations/AdUnitsSettings";
  bool ShowAppopenOnLoad = true;
  bool TestAds = false;
  BannerSettings bannerSettings;
  AdNetworkInfo Applovin;
  AdNetworkInfo Admob;
  // AdMob's published test units, served instead of `Admob` while TestAds is set.
  AdNetworkInfo AdmobTest;
  // A unit entry with an unknown format or no text id is logged and left out.
  static AdUnitsConfiguration Load();
};

} // namespace Monetization::Runtime
