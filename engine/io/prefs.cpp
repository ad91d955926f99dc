/*
 * Holds integers, floats and strings in three sorted maps, fills them from one JSON file at
 * construction and writes them back whole. Loading checks the shape of the document before it
 * touches the maps, then converts entry by entry, so a bad entry costs only itself while a bad
 * document is renamed aside. The setters go through Put, which keeps a key in at most one map and
 * raises dirty_. SaveIfDirty turns that flag into a write, and Save lowers it only on success.
 * Accepted sets and deletions also go to the trace while it is open.
 */
#include "engine/io/prefs.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/json.h"
#include "engine/io/paths.h"
#include "engine/io/safe_file.h"
#include "engine/io/trace.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace engine {

namespace {
// Not an owner: the constructor points it at the new store and the destructor clears it, so a
// later store can take its place.
PrefsStore *currentStore = nullptr;

using nlohmann::json;
// By default dump throws on a string that is not valid UTF-8; with this it writes a replacement
// character instead, so one bad string can't stop a save or a warning.
constexpr auto kReplaceBadUtf8 = json::error_handler_t::replace;

// The double whose shortest text is the float's shortest text, so the file says 0.1 rather than
// 0.10000000149011612 and reading it back gives the same float.
double ShortestDouble(float value) {
  // A float's shortest text is far below 32 characters, so to_chars has room for any value.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = value;
  std::from_chars(text, end, shortest);
  return shortest;
}

// The parser stores 5 as unsigned and -5 as signed, and is_number_integer is true for both, so the
// unsigned case is tested first. 2147483648 is out of range and 3.0 is a floating-point number;
// both give nothing.
std::optional<int> AsInt(const json &value) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<uint64_t>();
    if (n <= INT_MAX) return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<int64_t>();
    if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
  }
  return std::nullopt;
}

// Whole numbers are accepted too: a 3 in the floats section loads as 3.0f.
std::optional<float> AsFloat(const json &value) {
  if (!value.is_number()) return std::nullopt;
  const auto n = value.get<double>();
  // Halfway between FLT_MAX and 2^128: anything below still rounds to a finite float (the file
  // holds FLT_MAX as 3.4028235e+38, which is above FLT_MAX as a double).
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  // Negating the comparison also turns away NaN, which compares false with everything.
  if (!(std::fabs(n) < kFloatOverflow)) return std::nullopt;
  return static_cast<float>(n);
}

std::optional<std::string> AsString(const json &value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// A null value stands for a deletion. Callers test Trace::IsOpen() first, so the JSON is built
// only when it will be recorded.
void RecordSet(std::string_view key, json value) {
  Trace::Record("pref", {{"key", key}, {"value", std::move(value)}});
}
} // namespace

// The maps start empty and Load leaves dirty_ false, so a store that found nothing usable writes
// no file until something changes.
PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  assert(!currentStore &&
         "a PrefsStore already exists - destroy the old App before making another");
  currentStore = this;
  Load();
}

PrefsStore::~PrefsStore() { currentStore = nullptr; }

PrefsStore &PrefsStore::Current() {
  assert(currentStore && "no PrefsStore - did the test create an App?");
  return *currentStore;
}

bool PrefsStore::Exists() { return currentStore != nullptr; }

// Asking for the path also creates the data directory, because DataDir does that on first use.
std::filesystem::path PrefsStore::DefaultFile() { return Paths::DataDir() / "prefs.json"; }

// --- Reading --------------------------------------------------------------------------------

void PrefsStore::Load() {
  std::string error;
  ReadFailure failure = ReadFailure::Missing;
  const std::optional<std::string> text = ReadFile(file_, &error, &failure);
  if (!text) {
    // A file that is there but cannot be read is not an empty store: replacing it on the next
    // save would lose what it holds.
    if (failure != ReadFailure::Missing) KeepAside("it can't be read: " + error);
    return;
  }
  const std::optional<json> doc = ParseJson(*text, &error);
  if (!doc) return KeepAside("it is not JSON (" + error + ")");
  if (!doc->is_object()) return KeepAside("it is not a JSON object");
  // All sections are checked before any entry is loaded, so setting the file aside never leaves
  // the maps half filled.
  for (const auto &[name, section] : doc->items()) {
    if (name != "ints" && name != "floats" && name != "strings") {
      Log::Warning("Preferences " + file_.string() + ": unknown section \"" + name +
                   "\" ignored; the next save drops it");
    } else if (!section.is_object()) {
      return KeepAside("\"" + name + "\" is not an object");
    }
  }

  // Loads one section; an absent one is simply skipped. HasKey looks in all three maps, so the
  // section loaded first wins: with "a" as 1 in ints and 2.5 in floats, "a" stays the int 1 and
  // the float is skipped with a warning.
  const auto load = [&](const char *name, const char *typeName, auto &map, auto convert) {
    const auto section = doc->find(name);
    if (section == doc->end()) return;
    for (const auto &[key, value] : section->items()) {
      auto converted = convert(value);
      const char *problem = !converted    ? "is not"
                            : HasKey(key) ? "already holds a value, not"
                                          : nullptr;
      if (problem) {
        Log::Warning("Preferences " + file_.string() + ": \"" + key + "\" " + problem + " " +
                     typeName + " (" + value.dump(-1, ' ', false, kReplaceBadUtf8) + "); skipped");
        continue;
      }
      map.emplace(key, std::move(*converted));
    }
  };
  // This order decides which type keeps a key that appears in several sections.
  load("ints", "an int", ints_, AsInt);
  load("floats", "a float", floats_, AsFloat);
  load("strings", "a string", strings_, AsString);
}

// Renaming rather than overwriting keeps the player's data for someone to rescue.
void PrefsStore::KeepAside(std::string_view reason) {
  std::string error;
  // The qualifier is needed: inside the class the plain name finds this member, not the free
  // function that renames the file.
  const auto aside = engine::KeepAside(file_, &error);
  if (!aside) {
    Log::Error("Preferences " + file_.string() + " are unusable (" + std::string(reason) +
               ") and couldn't be kept aside: " + error +
               "; starting empty, the next save replaces them");
    return;
  }
  Log::Warning("Preferences " + file_.string() + " are unusable (" + std::string(reason) +
               "); kept as " + aside->string() + ", starting empty");
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
  // The maps compare with std::less<>, so a string_view is looked up without building a
  // std::string.
  const auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
  const auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = strings_.find(key);
  return it == strings_.end() ? std::string(fallback) : it->second;
}

bool PrefsStore::HasKey(std::string_view key) const {
  return ints_.contains(key) || floats_.contains(key) || strings_.contains(key);
}

// --- Changing -------------------------------------------------------------------------------

template <class T> void PrefsStore::Put(Map<T> &map, std::string_view key, T value) {
  // A key found in this map can't be in another, so its value is replaced in place with nothing to
  // erase elsewhere.
  if (const auto it = map.find(key); it != map.end()) {
    // Games set the same value every frame; that must not cost a disk write per frame.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    // The key may still hold another type. SetFloat on "a" after SetInt on "a" drops the int here
    // before the float goes in.
    EraseEverywhere(key);
    map.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

bool PrefsStore::EraseEverywhere(std::string_view key) {
  const auto erase = [key](auto &map) {
    const auto it = map.find(key);
    if (it == map.end()) return false;
    map.erase(it);
    return true;
  };
  // Stopping at the first hit is enough, since a key lives in at most one map.
  return erase(ints_) || erase(floats_) || erase(strings_);
}

void PrefsStore::SetInt(std::string_view key, int value) {
  Put(ints_, key, value);
  // Recorded even when Put found the same value and changed nothing.
  if (Trace::IsOpen()) RecordSet(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; dump would write null, which AsFloat refuses at the next load.
  // NaN also differs from itself, so Put would see a change at every call.
  if (!std::isfinite(value)) {
    Log::Warning("PlayerPrefs.SetFloat(\"" + std::string(key) + "\", " + std::to_string(value) +
                 ") ignored: the preference file can only hold finite numbers");
    return;
  }
  Put(floats_, key, value);
  if (Trace::IsOpen()) RecordSet(key, ShortestDouble(value));
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Put(strings_, key, std::string(value));
  if (Trace::IsOpen()) RecordSet(key, value);
}

void PrefsStore::DeleteKey(std::string_view key) {
  // Deleting an absent key neither causes a save nor reaches the trace.
  if (!EraseEverywhere(key)) return;
  dirty_ = true;
  if (Trace::IsOpen()) RecordSet(key, nullptr);
}

void PrefsStore::DeleteAll() {
  // The names are gone after clear, so each key's deletion is recorded first.
  if (Trace::IsOpen()) {
    for (const auto &entry : ints_) RecordSet(entry.first, nullptr);
    for (const auto &entry : floats_) RecordSet(entry.first, nullptr);
    for (const auto &entry : strings_) RecordSet(entry.first, nullptr);
  }
  if (ints_.empty() && floats_.empty() && strings_.empty()) return;
  ints_.clear();
  floats_.clear();
  strings_.clear();
  dirty_ = true;
}

// --- Writing --------------------------------------------------------------------------------

// Each section is built from its sorted map as a plain (sorted) object, which takes each key in
// logarithmic time; only the three sections keep their written order.
bool PrefsStore::Save() {
  // Converting floats_ directly would widen each float and print its long digits, so this section
  // is built by hand.
  json floats = json::object();
  for (const auto &[key, value] : floats_) floats.emplace(key, ShortestDouble(value));
  const nlohmann::ordered_json doc = {
      {"ints", json(ints_)}, {"floats", std::move(floats)}, {"strings", json(strings_)}};

  std::string error;
  if (!WriteFileAtomically(file_, doc.dump(-1, ' ', false, kReplaceBadUtf8), &error)) {
    // Still dirty, so a later frame tries again, after a pause that doubles with each failure.
    if (!lastSaveFailed_) Log::Error("Preferences couldn't be saved: " + error);
    lastSaveFailed_ = true;
    // A direct Save can fail with nothing changed since the last one; raising the flag makes
    // SaveIfDirty retry that write as well.
    dirty_ = true;
    // Successive failures wait 0.25, 0.5, 1, 2, 4, 8 and 16 seconds, then 30, where the cap
    // replaces 32. A success resets the delay to 0.
    retryDelay_ = retryDelay_ > 0 ? std::min(retryDelay_ * 2, kMaxRetryDelay) : kFirstRetryDelay;
    nextRetry_ = Time::realtimeSinceStartup() + retryDelay_;
    return false;
  }
  if (lastSaveFailed_) Log::Message("Preferences saved again after earlier failures");
  lastSaveFailed_ = false;
  retryDelay_ = 0;
  dirty_ = false;
  return true;
}

void PrefsStore::SaveIfDirty() {
  // The pause holds back only this path, including for changes made during it; a direct Save tries
  // at once.
  if (dirty_ && (!lastSaveFailed_ || Time::realtimeSinceStartup() >= nextRetry_)) Save();
}

} // namespace engine
