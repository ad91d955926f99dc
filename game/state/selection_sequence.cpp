/*
 * Turns a remote text value into an order of doll ids and applies that order to the doll cards.
 * RegisterDefaults supplies the built-in orders as JSON in the shape ParseDollSequence reads; the
 * two getters fetch a value and parse it, and SortModels takes the result. Text that cannot be
 * used is logged and replaced by the default order, so parsing errors do not reach the caller.
 */
#include "game/state/selection_sequence.h"

#include "engine/core/log.h"
#include "engine/io/json.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

const std::vector<std::string> &DefaultOrder(std::string_view label) {
  return label == "Male" ? SelectionModelSequence::defaultMaleOrder
                         : SelectionModelSequence::defaultFemaleOrder;
}

// The id list of an object; nullopt for a missing or null member, throws for any other shape.
std::optional<std::vector<std::string>> IdList(const nlohmann::json &object) {
  // find on a non-object reports a missing member, so without this check a bare number would pass
  // for "no list" instead of leading to the default order.
  if (!object.is_object()) throw std::invalid_argument("not an object");
  const auto member = object.find("dollsSquence");
  if (member == object.end() || member->is_null()) return std::nullopt;
  // A member that is not an array of strings throws here, and ParseDollSequence catches it.
  return member->get<std::vector<std::string>>();
}

} // namespace

void SelectionModelSequence::RegisterDefaults() {
  FemaleDollsSequence.SetDefault(ToJson(defaultFemaleOrder));
  MaleDollsSequence.SetDefault(ToJson(defaultMaleOrder));
}

DollsSequence SelectionModelSequence::GetFemaleDollsSequence() {
  return ParseDollSequence(FemaleDollsSequence.Value(), "Female");
}

DollsSequence SelectionModelSequence::GetMaleDollsSequence() {
  return ParseDollSequence(MaleDollsSequence.Value(), "Male");
}

std::string SelectionModelSequence::ToJson(const std::vector<std::string> &order) {
  return nlohmann::json{{"dollsSquence", order}}.dump();
}

DollsSequence SelectionModelSequence::ParseDollSequence(std::string_view json,
                                                        std::string_view label) {
  const DollsSequence fallback{DefaultOrder(label)};
  if (json.empty()) {
    engine::Log::Warning(std::string(label) + " DollsSequence JSON is empty. Using default.");
    return fallback;
  }
  // Text of white space only becomes empty here; substr with npos would throw outside the try
  // block.
  const size_t start = json.find_first_not_of(" \t\r\n\f\v");
  const std::string_view text = start == std::string_view::npos ? "" : json.substr(start);
  try {
    auto parsed = engine::ParseJson(text);
    if (!parsed) throw std::invalid_argument("not JSON");
    // A bare array is the list itself.
    if (!text.empty() && text.front() == '[') parsed = nlohmann::json{{"dollsSquence", *parsed}};
    // An object without the list is not a failure: {} yields an absent list, while [] yields a
    // present but empty one. SortModels treats the two differently.
    return DollsSequence{IdList(*parsed)};
  } catch (const std::exception &) {
    engine::Log::Warning("Failed to parse " + std::string(label) +
                         " DollsSequence. Using default.");
    return fallback;
  }
}

// Dolls the sequence does not name are left out: black, golden, white sorted by [white, black]
// gives white, black. A present but empty list therefore offers no dolls.
std::vector<ModelsDataPtr> SortModels(const std::vector<ModelsDataPtr> &dolls,
                                      const DollsSequence &sequence) {
  if (dolls.empty() || !sequence.dollsSquence) return dolls;
  std::vector<ModelsDataPtr> sorted;
  for (const std::string &id : *sequence.dollsSquence)
    for (const ModelsDataPtr &doll : dolls)
      if (doll && doll->dollId == id) {
        sorted.push_back(doll);
        break;
      }
  return sorted;
}

} // namespace game
