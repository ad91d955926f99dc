// The runtime's own preferences, one typed record per setting. A bool is stored as 1 or 0 and
// read as "greater than 0"; an absent key reads as the record's default.
#pragma once

#include <string_view>

#include "engine/io/prefs.h"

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

struct MonetizationPreferences {
  static constexpr PreferenceRecord<bool> PrivacyPolicy{"NorvalePrefs_PrivacyPolicy", false};
  static constexpr PreferenceRecord<bool> ConsentEuropeanArea{"NorvalePrefs_ConsentEuropeanArea",
                                                              false};
  static constexpr PreferenceRecord<int> SessionCount{"NorvalePrefs_SessionCount", 0};
  static constexpr PreferenceRecord<bool> HasUserConsent_UMP{"NorvalePrefs_HasUserConsent_UMP",
                                                             false};
  static constexpr PreferenceRecord<bool> PersonalizedAds{"NorvalePrefs_PersonalizedAds", true};
};

} // namespace Monetization::Runtime
