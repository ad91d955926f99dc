// The run's trace: JSON Lines, one record per happening, each {"t": game seconds, "type": ...,
// fields...}. Scenario tests assert on it. Types: scene, log, design, progression, event, ad,
// pref, sound, haptic, toast, url.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

class Trace {
public:
  // Main thread. Starts a new trace file (replacing one that is open). False, logged, on failure.
  static bool Open(const std::filesystem::path &file);
  // Main thread. Writes what is buffered and closes the file.
  static void Close();
  static bool IsOpen();

  // Any thread; nothing happens unless a trace is open. `fields` is an object (or nothing) and
  // must not use "t" or "type". Records from other threads carry the main thread's latest time.
  static void Record(std::string_view type, nlohmann::json fields = {});
  // Main thread, once per frame: the frame's records reach the file.
  static void FlushFrame();
  // Records every log line as {"type":"log","level":...,"text":...} while a trace is open.
  // Adding it again does nothing.
  static void AttachLog();
};

} // namespace engine
