/*
 * Adds the service's name to a record's fields, then appends the record to the analytics log.
 */
#include "monetization/sim/analytics_record.h"

#include "monetization/analytics/analytics_log.h"

namespace Monetization::Runtime::Sim {

void RecordDelivery(std::string_view service, std::string_view type, nlohmann::json fields) {
  // Replaces a `service` entry the caller may have put in the fields.
  fields["service"] = service;
  AnalyticsLog::Append(type, fields);
}

} // namespace Monetization::Runtime::Sim
