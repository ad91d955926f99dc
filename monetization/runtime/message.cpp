/*
 * Puts the tag in front of each message and passes the line to the engine's log. The public
 * methods differ only in level and, for exceptions, in the text they build; all of them go through
 * Write.
 */
#include "monetization/runtime/message.h"

#include "engine/core/log.h"

#include <string>

namespace Monetization::Runtime {

namespace {
void Write(engine::LogLevel level, Tag tag, std::string_view message) {
  std::string line;
  // 16 covers the longest tag, GameAnalytics with 13 characters, plus the brackets and the space.
  line.reserve(message.size() + 16);
  line.append("[").append(TagName(tag)).append("] ").append(message);
  engine::Log::Write(level, line);
}
} // namespace

// The views point at string literals, so they stay valid for the whole run. A new Tag needs a case
// here, or its lines are labelled SDK.
std::string_view TagName(Tag tag) {
  switch (tag) {
  case Tag::SDK: return "SDK";
  case Tag::Admob: return "Admob";
  case Tag::Applovin: return "Applovin";
  case Tag::UMP: return "UMP";
  case Tag::Firebase: return "Firebase";
  case Tag::Adjust: return "Adjust";
  case Tag::Appmetrica: return "Appmetrica";
  case Tag::GameAnalytics: return "GameAnalytics";
  case Tag::CustomEvent: return "CustomEvent";
  case Tag::InAppReview: return "InAppReview";
  case Tag::Dispatcher: return "Dispatcher";
  case Tag::AppCycle: return "AppCycle";
  case Tag::ATT: return "ATT";
  }
  return "SDK";
}

void Message::Log(Tag tag, std::string_view message) {
  Write(engine::LogLevel::Message, tag, message);
}

void Message::LogWarning(Tag tag, std::string_view message) {
  Write(engine::LogLevel::Warning, tag, message);
}

void Message::LogError(Tag tag, std::string_view message) {
  Write(engine::LogLevel::Error, tag, message);
}

// The parameter is a reference to a polymorphic type, so typeid gives the thrown type, such as
// std::runtime_error, in the compiler's own spelling.
void Message::LogException(Tag tag, const std::exception &exception) {
  // C++ exceptions carry no stack trace; the type names where it came from.
  Write(engine::LogLevel::Error, tag,
        std::string("Exception > Message : ") + exception.what() +
            ", StackTrace : " + typeid(exception).name());
}

} // namespace Monetization::Runtime
