// What the simulated analytics services deliver: one record per service and event in the
// analytics log of the data directory (and the trace), written on the main thread as the game
// sends it, so the log keeps the order of play.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Monetization::Runtime::Sim {

// `type` is the record type ("event", "design", "progression", "revenue", "consent");
// `fields` an object, to which the service's name is added.
void RecordDelivery(std::string_view service, std::string_view type, nlohmann::json fields);

} // namespace Monetization::Runtime::Sim
