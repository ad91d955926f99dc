// Small readers for animation content files: each says what is wrong and where, so a malformed
// file is logged with its cause and skipped.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::detail {

// A member that must be a number / string; nothing (with `error` set) when absent or mistyped.
std::optional<float> NumberField(const nlohmann::json &object, const char *key, std::string &error);
std::optional<std::string> StringField(const nlohmann::json &object, const char *key,
                                       std::string &error);
// Optional members: `fallback` when absent; nothing (with `error` set) when mistyped.
std::optional<std::string> StringField(const nlohmann::json &object, const char *key,
                                       const std::string &fallback, std::string &error);
std::optional<bool> BoolField(const nlohmann::json &object, const char *key, bool fallback,
                              std::string &error);
// An optional array member: an empty array when absent; null (with `error` set) when mistyped.
const nlohmann::json *ArrayField(const nlohmann::json &object, const char *key,
                                 std::string &error);

} // namespace engine::detail
