/*
 * Adds each paid impression to two independent running sums kept in the preferences. The first is
 * reported when it reaches a revenue threshold, the second after a set number of impressions, and
 * each is reset on its own report. One impression can therefore trigger both. Sums are stored as
 * text, which StoredDecimal and DecimalText convert.
 */
#include "monetization/analytics/firebase_taichi_campaign.h"

#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/runtime/message.h"
#include "monetization/sim/firebase_sim.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Monetization::Runtime {

namespace {
// A stored sum; text that is not a finite decimal counts as 0.
double StoredDecimal(const PreferenceRecord<std::string> &record) {
  const std::string text = record.Get();
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "1,5" stops at the comma and counts as 0. from_chars also
  // accepts "inf" and "nan", hence the finite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

// Invariant culture: a point, never a comma; the shortest text that reads back the same sum.
std::string DecimalText(double value) {
  char text[32];
  // to_chars writes no terminating zero, so `end` marks where the text stops.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "0";
}

void Report(const char *firebaseEvent, const char *monetizationKey, double value) {
  // Firebase gets the sum as a number here; the next call sends it as text to every events
  // network, Firebase included.
  Sim::FirebaseSim::Instance().LogEvent(firebaseEvent, {{"value", value}, {"currency", "USD"}});
  AnalyticsManager::SendEvent("Monetization", {{monetizationKey, DecimalText(value)}});
}
} // namespace

void FirebaseTaichiCampaign::ReportAdRevenue(const AdRevenueInfo &info) {
  // Once the network is seen started, the lookup is not repeated. Revenue before that is added to
  // neither sum.
  if (!firebaseInitialized) {
    firebaseInitialized = AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>();
    if (!firebaseInitialized) return;
  }
  Message::Log(Tag::Firebase, "RevenueAds:" + DecimalText(info.Revenue));
  const double accumulated = StoredDecimal(MonetizationPreferences::RevenueAdd) + info.Revenue;
  Message::Log(Tag::Firebase, "RevenueAds!: accumulated " + DecimalText(accumulated));
  // With the default threshold, a stored 0.10 plus 0.05 gives 0.15, which is reported whole; the
  // sum restarts at 0 and no excess is carried over.
  if (accumulated >= thresholds.TaichiMaxValue) {
    Report("custom_ad_impression", "custom_ad_impression", accumulated);
    MonetizationPreferences::RevenueAdd.Set("0");
  } else {
    MonetizationPreferences::RevenueAdd.Set(DecimalText(accumulated));
  }

  const int count = MonetizationPreferences::ImpressionCount.Get() + 1;
  const double impressionRevenue =
      StoredDecimal(MonetizationPreferences::RevenueAddOnImpression) + info.Revenue;
  Message::Log(Tag::Firebase, "RevenueAds!: impressions " + std::to_string(count) + ", revenue " +
                                  DecimalText(impressionRevenue));
  // With the default of 10, impressions 1 to 9 are only stored; the tenth reports the sum of all
  // ten and resets both values.
  if (count < thresholds.Taichi2AdCount) {
    MonetizationPreferences::ImpressionCount.Set(count);
    MonetizationPreferences::RevenueAddOnImpression.Set(DecimalText(impressionRevenue));
    return;
  }
  Report("count_ad_impression", "st", impressionRevenue);
  MonetizationPreferences::RevenueAddOnImpression.Set("0");
  MonetizationPreferences::ImpressionCount.Set(0);
}

} // namespace Monetization::Runtime
