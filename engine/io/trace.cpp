#include "engine/io/trace.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace engine {

namespace {
struct TraceState {
  // Never held while logging: the log sink records into the trace.
  std::mutex mutex;
  std::FILE *file = nullptr;
  std::filesystem::path path;
  std::string buffer;
  std::thread::id mainThread;
  double lastMainTime = 0; // what records from other threads carry
  bool writeFailed = false;
  bool logAttached = false;
};
TraceState &State() {
  static TraceState state;
  return state;
}

// Under the lock. Returns the error to log (once per file), or an empty string.
std::string WriteBufferLocked(TraceState &s) {
  if (s.buffer.empty()) return {};
  const bool ok = std::fwrite(s.buffer.data(), 1, s.buffer.size(), s.file) == s.buffer.size() &&
                  std::fflush(s.file) == 0;
  s.buffer.clear();
  if (ok || s.writeFailed) return {};
  s.writeFailed = true;
  return "Couldn't write the trace " + s.path.string() + ": " +
         std::generic_category().message(errno);
}
} // namespace

bool Trace::Open(const std::filesystem::path &file) {
  Close();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::FILE *handle = std::fopen(file.c_str(), "w");
  if (!handle) {
    Log::Error("Couldn't open the trace " + file.string() + ": " +
               std::generic_category().message(errno));
    return false;
  }
  TraceState &s = State();
  std::lock_guard lock(s.mutex);
  s.file = handle;
  s.path = file;
  s.mainThread = std::this_thread::get_id();
  s.lastMainTime = Time::time();
  s.writeFailed = false;
  return true;
}

void Trace::Close() {
  TraceState &s = State();
  std::string error;
  {
    std::lock_guard lock(s.mutex);
    if (!s.file) return;
    error = WriteBufferLocked(s);
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (!error.empty()) Log::Error(error);
}

bool Trace::IsOpen() {
  TraceState &s = State();
  std::lock_guard lock(s.mutex);
  return s.file != nullptr;
}

void Trace::Record(std::string_view type, nlohmann::json fields) {
  assert((fields.is_null() || fields.is_object()) && "trace fields are a JSON object");
  assert(!fields.contains("t") && !fields.contains("type") && "trace fields can't be t or type");
  TraceState &s = State();
  std::lock_guard lock(s.mutex);
  if (!s.file) return;
  if (std::this_thread::get_id() == s.mainThread) s.lastMainTime = Time::time();
  nlohmann::ordered_json record;
  record["t"] = s.lastMainTime;
  record["type"] = type;
  for (auto it = fields.begin(); it != fields.end(); ++it) record[it.key()] = std::move(it.value());
  // Replace rather than throw on bad UTF-8: a log line may quote any bytes.
  s.buffer += record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  s.buffer += '\n';
}

void Trace::FlushFrame() {
  TraceState &s = State();
  std::string error;
  {
    std::lock_guard lock(s.mutex);
    if (!s.file) return;
    s.lastMainTime = Time::time();
    error = WriteBufferLocked(s);
  }
  if (!error.empty()) Log::Error(error);
}

void Trace::AttachLog() {
  TraceState &s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.logAttached) return;
    s.logAttached = true;
  }
  Log::AddSink([](LogLevel level, std::string_view text) {
    // Most lines of a run without a trace would otherwise build a record for nothing.
    if (IsOpen()) Record("log", {{"level", LogLevelName(level)}, {"text", text}});
  });
}

} // namespace engine
