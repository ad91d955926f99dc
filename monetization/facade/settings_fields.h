// Reading a settings object defensively: a field of the wrong type or out of range is logged
// with its context and the default is kept; an absent field keeps the default quietly.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Monetization::Runtime {

class SettingsFields {
public:
  // `context` names the source in log lines ("Configurations/ConsentDebugging").
  SettingsFields(const nlohmann::json &object, std::string_view context)
      : object_(object), context_(context) {}

  void Read(std::string_view key, bool &field) const;
  void Read(std::string_view key, std::string &field) const;
  void Read(std::string_view key, std::vector<std::string> &field) const;
  // Kept unless the value is an integer within [min, max].
  void Read(std::string_view key, int &field, int min, int max) const;
  void Read(std::string_view key, double &field, double min, double max) const;

private:
  const nlohmann::json *Find(std::string_view key) const;
  void Refuse(std::string_view key, std::string_view expected) const;

  const nlohmann::json &object_;
  std::string_view context_;
};

// The settings asset at `resourcePath` as an object; nothing (logged) when missing or not one.
std::optional<nlohmann::json> LoadSettingsObject(std::string_view resourcePath);

} // namespace Monetization::Runtime
