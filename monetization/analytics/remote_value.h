// Remote values as the runtime hands them around: a default registered as one of the boxed
// types, and a typed answer that says where it came from.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Monetization::Runtime {

using BoxedValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

enum class FetchSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

template <class T> struct RemoteValueRecord {
  T Value{};
  FetchSource Source = FetchSource::StaticValue;
};

// The value as the log prints it (bools as True/False, numbers as the runtime writes them).
std::string BoxedText(const BoxedValue &value);

} // namespace Monetization::Runtime
