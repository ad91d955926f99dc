// The runtime's own preferences, one typed record per setting: the only declaration of these
// keys (the game's key table lists them from here). A bool is stored as 1 or 0 and read as
// "greater than 0"; an absent key reads as the record's default.
#pragma once

#include "engine/io/prefs.h"

#include <array>
#include <string>
#include <string_view>

namespace Monetization::Runtime {

template <class T> struct PreferenceRecord;

template <> struct PreferenceRecord<bool> {
  std::string_view Key;
  bool DefaultValue;
  bool Get() const {
    return engine::PlayerPrefs::HasKey(Key) ? engine::PlayerPrefs::GetInt(Key) > 0 : DefaultValue;
  }
  void Set(bool value) const { engine::PlayerPrefs::SetInt(Key, value ? 1 : 0); }
};

template <> struct PreferenceRecord<int> {
  std::string_view Key;
  int DefaultValue;
  int Get() const { return engine::PlayerPrefs::GetInt(Key, DefaultValue); }
  void Set(int value) const { engine::PlayerPrefs::SetInt(Key, value); }
};

template <> struct PreferenceRecord<std::string> {
  std::string_view Key;
  std::string_view DefaultValue;
  std::string Get() const { return engine::PlayerPrefs::GetString(Key, DefaultValue); }
  void Set(std::string_view value) const { engine::PlayerPrefs::SetString(Key, value); }
};

struct MonetizationPreferences {
  static constexpr PreferenceRecord<bool> PrivacyPolicy{"NorvalePrefs_PrivacyPolicy", false};
  static constexpr PreferenceRecord<bool> ConsentEuropeanArea{"NorvalePrefs_ConsentEuropeanArea",
                                                              false};
  static constexpr PreferenceRecord<int> SessionCount{"NorvalePrefs_SessionCount", 0};
  static constexpr PreferenceRecord<bool> HasUserConsent_UMP{"NorvalePrefs_HasUserConsent_UMP",
                                                             false};
  static constexpr PreferenceRecord<bool> PersonalizedAds{"NorvalePrefs_PersonalizedAds", true};
  // 1 turns verbose logging on (the privacy panel's hidden switch).
  static constexpr PreferenceRecord<int> UseLogs{"UseLogs", 0};
  // The revenue campaign's sums, invariant-culture decimals as text, and its impression count.
  static constexpr PreferenceRecord<std::string> RevenueAdd{"revenue_add", "0"};
  static constexpr PreferenceRecord<std::string> RevenueAddOnImpression{"revenue_add_OnImpression",
                                                                        "0"};
  static constexpr PreferenceRecord<int> ImpressionCount{"ImpressionCount", 0};

  // Every record as the store keeps it (a bool as the integer 1 or 0): for checking the game's
  // key table against this one.
  struct StoredKey {
    std::string_view Key;
    bool isText;
    int intDefault;
    std::string_view textDefault;
  };
  static constexpr StoredKey Stored(const PreferenceRecord<bool> &r) {
    return {r.Key, false, r.DefaultValue ? 1 : 0, {}};
  }
  static constexpr StoredKey Stored(const PreferenceRecord<int> &r) {
    return {r.Key, false, r.DefaultValue, {}};
  }
  static constexpr StoredKey Stored(const PreferenceRecord<std::string> &r) {
    return {r.Key, true, 0, r.DefaultValue};
  }
  static constexpr std::array<StoredKey, 9> AllKeys() {
    return {Stored(PrivacyPolicy),      Stored(ConsentEuropeanArea),    Stored(SessionCount),
            Stored(HasUserConsent_UMP), Stored(PersonalizedAds),        Stored(UseLogs),
            Stored(RevenueAdd),         Stored(RevenueAddOnImpression), Stored(ImpressionCount)};
  }
};

} // namespace Monetization::Runtime
