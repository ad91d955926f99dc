/*
 * Sends each line to stderr and to the registered sinks, whose list and settings sit behind one
 * mutex shared by all threads. Write copies the sinks under the lock and calls them after
 * releasing it, so a sink may itself log, or add and remove sinks, without deadlock.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Sinks {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> list;
  int nextId = 1;
  bool echo = true;
};
// Built on first use, so static initialisers in other files can already log.
Sinks &TheSinks() {
  static Sinks sinks;
  return sinks;
}
} // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
  case LogLevel::Message: return "message";
  case LogLevel::Warning: return "warning";
  case LogLevel::Error: return "error";
  case LogLevel::Exception: return "exception";
  }
  return "message";
}

void Log::Write(LogLevel level, std::string_view text) {
  Sinks &s = TheSinks();
  std::vector<Sink> copy;
  bool echo;
  {
    std::lock_guard lock(s.mutex);
    echo = s.echo;
    copy.reserve(s.list.size());
    for (auto &[id, sink] : s.list) copy.push_back(sink);
  }
  // Errors and exceptions are printed even with the echo off. The comparison relies on the order
  // in which LogLevel declares its values.
  if (echo || level >= LogLevel::Error) {
    // A string_view need not end in a null character, so each length is passed as the precision.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
  }
  for (auto &sink : copy) sink(level, text);
}

int Log::AddSink(Sink sink) {
  Sinks &s = TheSinks();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not reused, so removing one a second time does nothing.
  s.list.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  Sinks &s = TheSinks();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.list, [id](auto &entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
  Sinks &s = TheSinks();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

// The sink captures this, so the object must stay at one address; copying is deleted for that
// reason.
LogCapture::LogCapture()
    : sink_(Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const Line &line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

} // namespace engine
