// The logger: four levels, plain lines, any number of sinks (stderr, the trace, a test's capture).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level); // "message", "warning", "error", "exception"

class Log {
public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Message(std::string_view text) { Write(LogLevel::Message, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink. Sinks run on the thread that logs.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Lines go to stderr too unless this is false (tests keep their output short).
  static void SetEchoToStderr(bool echo);
};

// Captures every line written while it is alive; for tests.
class LogCapture {
public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture &) = delete;
  LogCapture &operator=(const LogCapture &) = delete;

  const std::vector<Line> &lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

private:
  int sink_;
  std::vector<Line> lines_;
};

} // namespace engine
