/*
 * Copies values out of a parsed JSON object into fields that already hold their defaults. Each
 * typed Read looks its key up through Find, checks the JSON type and any range, and assigns only
 * when the whole value passes; otherwise Refuse logs it and the field is untouched. The reader
 * keeps a reference to the object and a view of the context, so both must outlive it.
 */
#include "monetization/facade/settings_fields.h"

#include "engine/assets/assets.h"
#include "monetization/runtime/message.h"

namespace Monetization::Runtime {

// The pointer leads into the wrapped object. A key holding JSON null is still found, so it is
// refused with a warning, not taken as absent.
const nlohmann::json *SettingsFields::Find(std::string_view key) const {
  if (!object_.is_object()) return nullptr;
  const auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

void SettingsFields::Refuse(std::string_view key, std::string_view expected) const {
  Message::LogWarning(Tag::SDK, std::string(context_) + ": '" + std::string(key) + "' is not " +
                                    std::string(expected) + "; the default stays");
}

void SettingsFields::Read(std::string_view key, bool &field) const {
  const auto *value = Find(key);
  if (!value) return;
  if (value->is_boolean())
    field = value->get<bool>();
  else
    Refuse(key, "true or false");
}

void SettingsFields::Read(std::string_view key, std::string &field) const {
  const auto *value = Find(key);
  if (!value) return;
  if (value->is_string())
    field = value->get<std::string>();
  else
    Refuse(key, "text");
}

void SettingsFields::Read(std::string_view key, std::vector<std::string> &field) const {
  const auto *value = Find(key);
  if (!value) return;
  // Built aside so that a bad item leaves the default list whole: ["a", 3] stops with one item
  // against a size of two and is refused. An empty array passes and empties the field.
  std::vector<std::string> items;
  if (value->is_array()) {
    for (const auto &item : *value) {
      if (!item.is_string()) break;
      items.push_back(item.get<std::string>());
    }
    if (items.size() == value->size()) {
      field = std::move(items);
      return;
    }
  }
  Refuse(key, "a list of texts");
}

void SettingsFields::Read(std::string_view key, int &field, int min, int max) const {
  const auto *value = Find(key);
  if (!value) return;
  if (value->is_number_integer()) {
    // Read wide and compared before narrowing, so 3000000000 is refused instead of wrapping in an
    // int.
    const auto number = value->get<long long>();
    if (number >= min && number <= max) {
      field = static_cast<int>(number);
      return;
    }
  }
  Refuse(key, "an integer from " + std::to_string(min) + " to " + std::to_string(max));
}

void SettingsFields::Read(std::string_view key, double &field, double min, double max) const {
  const auto *value = Find(key);
  if (!value) return;
  // Whole numbers pass here too, so 2 is as good as 2.0.
  if (value->is_number()) {
    const double number = value->get<double>();
    if (number >= min && number <= max) {
      field = number;
      return;
    }
  }
  Refuse(key, "a number in range");
}

std::optional<nlohmann::json> LoadSettingsObject(std::string_view resourcePath) {
  auto json = engine::Assets::Current().LoadSettings(resourcePath);
  if (json && json->is_object()) return json;
  Message::LogWarning(Tag::SDK, std::string(resourcePath) +
                                    " is missing or not an object; its defaults apply");
  return std::nullopt;
}

} // namespace Monetization::Runtime
