// Typed access to the preference store through the key table (pref_keys.h): each key carries its
// own default, so an absent key reads as the table says and no caller repeats a key's text.
//   GamePrefs::Get(PrefKeys::Coins);  GamePrefs::Set(PrefKeys::SpecialDress(4), 1);
// Acts on the App's store (engine::PlayerPrefs); asserts when there is none.
#pragma once

#include "engine/io/prefs.h"
#include "game/state/pref_keys.h"

#include <concepts>
#include <string>
#include <string_view>

namespace game {

template <class K>
concept GamePrefKey = requires(const K &key) {
  typename K::Value;
  { key.name } -> std::convertible_to<std::string_view>;
  { key.fallback } -> std::convertible_to<PrefDefault<typename K::Value>>;
};

class GamePrefs {
public:
  template <GamePrefKey K> static typename K::Value Get(const K &key) {
    if constexpr (std::is_same_v<typename K::Value, std::string>)
      return engine::PlayerPrefs::GetString(key.name, key.fallback);
    else
      return engine::PlayerPrefs::GetInt(key.name, key.fallback);
  }
  template <GamePrefKey K> static void Set(const K &key, PrefDefault<typename K::Value> value) {
    if constexpr (std::is_same_v<typename K::Value, std::string>)
      engine::PlayerPrefs::SetString(key.name, value);
    else
      engine::PlayerPrefs::SetInt(key.name, value);
  }
  template <GamePrefKey K> static bool Has(const K &key) {
    return engine::PlayerPrefs::HasKey(key.name);
  }
  template <GamePrefKey K> static void Delete(const K &key) {
    engine::PlayerPrefs::DeleteKey(key.name);
  }
  // Writes the store now rather than at the end of the frame; false when the disk refused.
  static bool Save() { return engine::PlayerPrefs::Save(); }
};

} // namespace game
