/*
 * Turns a star press into lit stars, analytics and a delayed close. OnEmojiClick leads, handing
 * ratings above 3 to RateBtn, which guards the review request with a static flag. The delayed call
 * and a direct close both end in ClosePanel.
 */
#include "game/rewards/rate_panel_script.h"

#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"
#include "monetization/analytics/game_analytics.h"
#include "monetization/facade/monetization_services.h"

#include <string>

namespace game {

namespace {
using Monetization::Runtime::GameAnalytics;
using Monetization::Runtime::MonetizationServices;
namespace names = AnalyticsNames;
// The flag is static and outlives any one panel, so its reset is registered here and not done in
// Start.
const ProcessReset kReviewShownReset{[] { RatePanelScript::reviewShown = false; }};
} // namespace

void RatePanelScript::Start() { LightStars(0); }

void RatePanelScript::LightStars(int count) {
  // Indexes start at 0: a count of 3 lights stars 0, 1 and 2 and turns off the rest, so a lower
  // rating also clears an earlier, higher one.
  for (size_t i = 0; i < highlightImages.size(); ++i)
    if (engine::ui::Image *star = highlightImages[i].get())
      star->gameObject()->SetActive(static_cast<int>(i) < count);
}

void RatePanelScript::OnEmojiClick(int rating) {
  LightStars(rating);
  if (rating > 3) RateBtn();
  // RateBtn has already stored this for 4 and 5; this line covers the lower ratings.
  GamePrefs::Set(PrefKeys::IsRated, 1);
  GameAnalytics::NewDesignEvent(std::string(names::RatingPrefix) + std::to_string(rating));
  MonetizationServices::Analytics::SendEvent(
      names::Extras, {"RatePanel", "Interact", "Rated" + std::to_string(rating)});
  Invoke("ClosePanel", kCloseDelaySeconds, [this] { ClosePanel(); });
}

void RatePanelScript::RateBtn() {
  GamePrefs::Set(PrefKeys::IsRated, 1);
  GameAnalytics::NewDesignEvent(names::Rate);
  if (reviewShown) return;
  reviewShown = true;
  MonetizationServices::SDK::ShowInAppReview();
}

void RatePanelScript::ClosePanel() {
  CancelInvoke("ClosePanel"); // a close during the rating's wait closes once
  AppConstants.isRotatingBookPage = false;
  // The base plays the panel-out sound with its fade.
  DialogueBaseClass::ClosePanel();
  GameAnalytics::NewDesignEvent(names::LaterRating);
}

void RatePanelScript::Ignored() {
  MonetizationServices::Analytics::SendEvent(names::Extras, {"RatePanel", "Ignored"});
}

} // namespace game
