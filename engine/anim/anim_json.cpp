/*
 * Reads single members of a JSON object with a type check. Each reader reports failure through an
 * empty or null result plus a message naming the key, and leaves error untouched on success, so
 * callers must test the result and not the string.
 */
#include "engine/anim/anim_json.h"

namespace engine::detail {

std::optional<float> NumberField(const nlohmann::json &object, const char *key,
                                 std::string &error) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) {
    error = std::string("\"") + key + "\" must be a number";
    return std::nullopt;
  }
  return it->get<float>();
}

std::optional<std::string> StringField(const nlohmann::json &object, const char *key,
                                       std::string &error) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) {
    error = std::string("\"") + key + "\" must be a string";
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::optional<std::string> StringField(const nlohmann::json &object, const char *key,
                                       const std::string &fallback, std::string &error) {
  // The fallback is for an absent key only: a present null or number goes to the strict reader and
  // fails.
  return object.contains(key) ? StringField(object, key, error) : fallback;
}

std::optional<bool> BoolField(const nlohmann::json &object, const char *key, bool fallback,
                              std::string &error) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_boolean()) {
    error = std::string("\"") + key + "\" must be true or false";
    return std::nullopt;
  }
  return it->get<bool>();
}

const nlohmann::json *ArrayField(const nlohmann::json &object, const char *key,
                                 std::string &error) {
  // Static because its address is returned and must outlive the call.
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = object.find(key);
  if (it == object.end()) return &empty;
  if (!it->is_array()) {
    error = std::string("\"") + key + "\" must be an array";
    return nullptr;
  }
  // Points into the caller's object, so it is valid only while that document lives unchanged.
  return &*it;
}

} // namespace engine::detail
