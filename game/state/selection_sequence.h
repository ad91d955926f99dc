// The order in which the doll cards are offered, from the remote values "FemaleDollsSequence"
// and "MaleDollsSequence". A value is JSON: {"dollsSquence": [ids…]} or a bare array [ids…]
// (leading white space ignored); anything unreadable falls back to the default order.
#pragma once

#include "game/state/doll_records.h"
#include "monetization/facade/monetization_services.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Doll ids (ModelsDataSO::dollId) in the order the cards are offered.
struct DollsSequence {
  // Absent when the text had no id list at all: the dolls then keep their authored order.
  std::optional<std::vector<std::string>> dollsSquence;
};

class SelectionModelSequence {
public:
  static inline const std::vector<std::string> defaultFemaleOrder{"Doll_black", "Doll_golden",
                                                                  "Doll_white"};
  static inline const std::vector<std::string> defaultMaleOrder{"Doll_black", "Doll_golden",
                                                                "Doll_white"};
  static constexpr Monetization::Runtime::RemoteValue<std::string> FemaleDollsSequence{
      "FemaleDollsSequence"};
  static constexpr Monetization::Runtime::RemoteValue<std::string> MaleDollsSequence{
      "MaleDollsSequence"};

  // Registers both keys with the object form of their default order (before the first fetch).
  static void RegisterDefaults();
  static DollsSequence GetFemaleDollsSequence();
  static DollsSequence GetMaleDollsSequence();
  // `label` is "Female" or "Male"; it names the log lines and picks the default ("Male" the
  // male one, anything else the female one).
  static DollsSequence ParseDollSequence(std::string_view json, std::string_view label);
  // {"dollsSquence":[…]} of `order`.
  static std::string ToJson(const std::vector<std::string> &order);
};

using ModelsDataPtr = std::shared_ptr<const ModelsDataSO>;

// For each id of the sequence in order, the first doll with that id (ids naming no doll are
// dropped, an id listed twice offers its doll twice). Without dolls or without an id list the
// dolls keep their order.
std::vector<ModelsDataPtr> SortModels(const std::vector<ModelsDataPtr> &dolls,
                                      const DollsSequence &sequence);

} // namespace game
