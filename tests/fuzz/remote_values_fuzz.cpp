// Remote values: the doll card orders and the typed reads of every other key. Any fetched text
// gives a usable order or the default, and any value reads as its type or as the type's default.
#include "engine/io/json.h"
#include "fuzz_support.h"
#include "game/story/selection_sequence.h"
#include "monetization/facade/remote_value_cast.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// Every typed read the game makes of a remote key, of `value` and of what it holds one level in.
void ReadEveryType(const nlohmann::json &value) {
  using Monetization::Runtime::RemoteValueAs;
  static_cast<void>(RemoteValueAs<int>(value));
  static_cast<void>(RemoteValueAs<std::int64_t>(value));
  const auto f = RemoteValueAs<float>(value);
  fuzz::Require(!f || std::isfinite(*f), "a float read is finite");
  const auto d = RemoteValueAs<double>(value);
  fuzz::Require(!d || std::isfinite(*d), "a double read is finite");
  static_cast<void>(RemoteValueAs<bool>(value));
  static_cast<void>(RemoteValueAs<std::string>(value));
}

std::vector<game::ModelsDataPtr> Dolls() {
  std::vector<game::ModelsDataPtr> dolls;
  for (const char *id : {"Doll_black", "Doll_golden", "Doll_white"}) {
    auto doll = std::make_shared<game::ModelsDataSO>();
    doll->dollId = id;
    dolls.push_back(std::move(doll));
  }
  return dolls;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::ScratchDir(); // quiet logging
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  for (const char *label : {"Female", "Male"}) {
    const auto order = game::SelectionModelSequence::ParseDollSequence(text, label);
    const auto sorted = game::SortModels(Dolls(), order);
    if (order.dollsSquence) fuzz::Require(sorted.size() <= order.dollsSquence->size(), "ids only");
  }
  if (const auto value = engine::ParseJson(text)) {
    ReadEveryType(*value);
    if (value->is_structured())
      for (const auto &inner : *value) ReadEveryType(inner);
  }
  return 0;
}
