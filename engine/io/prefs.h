// The preference store: ints, floats and strings by key, in prefs.json in the data directory as
// {"ints":{...},"floats":{...},"strings":{...}}. A key holds one type at a time. Changes reach
// the disk at Save or at the end of the frame that made them, through a crash-safe write.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
public:
  // Loads `file` and becomes Current(). A missing file is an empty store; a malformed or
  // unreadable one is logged and kept aside (renamed to "<file>.corrupt-N") and the store starts
  // empty.
  explicit PrefsStore(std::filesystem::path file);
  ~PrefsStore(); // does not save: the App decides when the last save happens
  PrefsStore(const PrefsStore &) = delete;
  PrefsStore &operator=(const PrefsStore &) = delete;

  // The App's store. Asserts when there is none.
  static PrefsStore &Current();
  static bool Exists();
  // Where the App keeps it: prefs.json in the data directory.
  static std::filesystem::path DefaultFile();

  // Absent keys, and keys holding another type, read as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  // Each set replaces whatever the key held, of any type, and is recorded in the trace.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value); // a non-finite value is logged and ignored
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store now. False (logged once per run of failures) when the file couldn't be
  // written.
  bool Save();
  // Saves when something changed since the last save; the App calls it at the end of each frame.
  // After a failure it waits before trying again: kFirstRetryDelay seconds of real time,
  // doubling up to kMaxRetryDelay.
  void SaveIfDirty();
  static constexpr double kFirstRetryDelay = 0.25;
  static constexpr double kMaxRetryDelay = 30;
  const std::filesystem::path &file() const { return file_; }

private:
  template <class T> using Map = std::map<std::string, T, std::less<>>;

  void Load();
  void KeepAside(std::string_view reason);
  bool EraseEverywhere(std::string_view key);
  template <class T> void Put(Map<T> &map, std::string_view key, T value);

  std::filesystem::path file_;
  Map<int> ints_;
  Map<float> floats_;
  Map<std::string> strings_;
  bool dirty_ = false;
  bool lastSaveFailed_ = false; // a failing disk is logged once, not every frame
  double retryDelay_ = 0;       // seconds; 0 while saves succeed
  double nextRetry_ = 0;        // real time of the next try after a failure
};

// The game's view of the App's store: each call acts on PrefsStore::Current().
class PlayerPrefs {
public:
  static int GetInt(std::string_view key, int fallback = 0) {
    return PrefsStore::Current().GetInt(key, fallback);
  }
  static void SetInt(std::string_view key, int value) { PrefsStore::Current().SetInt(key, value); }
  static float GetFloat(std::string_view key, float fallback = 0) {
    return PrefsStore::Current().GetFloat(key, fallback);
  }
  static void SetFloat(std::string_view key, float value) {
    PrefsStore::Current().SetFloat(key, value);
  }
  static std::string GetString(std::string_view key, std::string_view fallback = "") {
    return PrefsStore::Current().GetString(key, fallback);
  }
  static void SetString(std::string_view key, std::string_view value) {
    PrefsStore::Current().SetString(key, value);
  }
  static bool HasKey(std::string_view key) { return PrefsStore::Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { PrefsStore::Current().DeleteKey(key); }
  static void DeleteAll() { PrefsStore::Current().DeleteAll(); }
  static bool Save() { return PrefsStore::Current().Save(); }
};

} // namespace engine
