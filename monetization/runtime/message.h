// The runtime's logger: every line is "[Tag] message", handed to the platform logger (the
// engine's log, which also feeds the trace) at the matching level.
//
//   Message::Log(Tag::SDK, "Session Count : 2");
#pragma once

#include <exception>
#include <string_view>

namespace Monetization::Runtime {

enum class Tag {
  SDK,
  Admob,
  Applovin,
  UMP,
  Firebase,
  Adjust,
  Appmetrica,
  GameAnalytics,
  CustomEvent,
  InAppReview,
  Dispatcher,
  AppCycle,
  ATT
};

std::string_view TagName(Tag tag);

class Message {
public:
  static void Log(Tag tag, std::string_view message);
  static void LogWarning(Tag tag, std::string_view message);
  static void LogError(Tag tag, std::string_view message);
  // An error line "Exception > Message : {what}, StackTrace : {trace}".
  static void LogException(Tag tag, const std::exception &exception);
};

} // namespace Monetization::Runtime
