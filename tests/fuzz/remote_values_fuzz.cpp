// Remote values: the doll card orders, the runtime's "AdsSettings" and the runtime's typed reads
// of every other key. Any fetched text gives a usable order or the default, and any value reads as
// its type or as the type's default.
#include "engine/io/json.h"
#include "fuzz_support.h"
#include "game/state/selection_sequence.h"
#include "monetization/analytics/remote_configuration.h"
#include "monetization/facade/monetization_services.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// Every typed read the game makes of a remote key: the value registered as `key`'s default and
// read back as each type the game asks for. A float or double read is finite.
template <class V> void ReadEveryType(V value) {
  using Monetization::Runtime::RemoteValue;
  Monetization::Runtime::MonetizationServices::Remote::AddOrUpdateValue("Key", std::move(value));
  static_cast<void>(RemoteValue<bool>{"Key"}.Value());
  static_cast<void>(RemoteValue<int>{"Key"}.Value());
  static_cast<void>(RemoteValue<std::int64_t>{"Key"}.Value());
  fuzz::Require(std::isfinite(RemoteValue<float>{"Key"}.Value()), "a float read is finite");
  fuzz::Require(std::isfinite(RemoteValue<double>{"Key"}.Value()), "a double read is finite");
  static_cast<void>(RemoteValue<std::string>{"Key"}.Value());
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
  // As the runtime's "AdsSettings" (a JSON text of settings fields).
  Monetization::Runtime::RemoteConfiguration settings;
  settings.Overwrite(text, "AdsSettings");
  // As fetched text (what the remote file gives), and as a default of its own JSON type.
  ReadEveryType(std::string(text));
  if (const auto value = engine::ParseJson(text)) {
    if (value->is_boolean())
      ReadEveryType(value->get<bool>());
    else if (value->is_number_integer())
      ReadEveryType(value->get<std::int64_t>());
    else if (value->is_number())
      ReadEveryType(value->get<double>());
  }
  return 0;
}
