/*
 * Drives one banner or medium-rectangle view per unit through its SDK handle. A load starts in
 * Initialize or LoadView, and its outcome returns through OnMain to OnLoaded or OnLoadFailed on
 * the main thread. These keep isLoading, hasAdvert and isActive, which HasView and LoadView read
 * to decide between showing, waiting and asking again. Whether a loaded view appears is settled by
 * the manager's status at that moment, not by the status when the load began.
 */
#include "monetization/ads/banner_ad_units.h"

#include "monetization/ads/ads_manager.h"
#include "monetization/ads/main_thread_handler.h"
#include "monetization/facade/monetization_preferences.h"
#include "monetization/runtime/delayed_action_manager.h"
#include "monetization/runtime/message.h"

#include <array>

namespace Monetization::Runtime {

namespace {
// Fixed wait: unlike the interstitial's retries, it does not grow with repeated failures.
constexpr float kMaxViewRetrySeconds = 3;

// The log lines of one network's view of one kind.
struct ViewTexts {
  const char *created; // MAX
  const char *refresh; // MAX
  const char *alreadyLoading;
  const char *loading; // AdMob: followed by the size
  const char *showing;
  const char *hidden;
  const char *destroyed;
  const char *loaded;
  const char *failed; // MAX: followed by the SDK's message
  const char *retry;  // MAX: the delayed action's name
  // Views are shown without a placement name from the game, so revenue is reported under this
  // fixed text.
  const char *revenuePlacement;
};

// The tables are filled by position and every field is a const char *, so swapped lines would
// still compile and merely log the wrong text. Keep the order of ViewTexts.
constexpr ViewTexts kMaxBanner{"BANNER IS CREATED & LOADING",
                               "BANNER REFRESH : ",
                               "BANNER IS ALREADY LOADING",
                               "BANNER IS LOADING",
                               "BANNER IS SHOWING",
                               "BANNER IS HIDDEN",
                               "BANNER IS DESTROYED",
                               "BANNER IS LOADED",
                               "BANNER FAILED TO LOAD : ",
                               "Retry MAX banner",
                               "adaptive"};
constexpr ViewTexts kMaxMRec{"MRec IS CREATED & LOADING",
                             "MRec REFRESH : ",
                             "MRec IS ALREADY LOADING",
                             "MRec IS LOADING",
                             "MRec IS SHOWING",
                             "MRec IS HIDDEN",
                             "MRec IS DESTROYED",
                             "MRec IS LOADED",
                             "MRec FAILED TO LOAD : ",
                             "Retry MAX MRec",
                             "none"};
// The created, refresh and retry texts are read on MAX paths alone, so the AdMob tables need no
// wording for them.
constexpr ViewTexts kAdmobBanner{"",
                                 "",
                                 "Banner is already loading",
                                 "Banner is loading with size ",
                                 "Banner is showing",
                                 "Banner is hidden",
                                 "Banner is destroyed",
                                 "Banner ad loaded",
                                 "Banner failed to load.",
                                 "",
                                 "none"};
constexpr ViewTexts kAdmobMRec{"",
                               "",
                               "MRec is already loading",
                               "MRec is loading with size ",
                               "MRec is showing",
                               "MRec is hidden",
                               "MRec is destroyed",
                               "MRec ad loaded",
                               "MRec failed to load.",
                               "",
                               "none"};

// Any format other than MRec gets the banner texts. The tables have static lifetime, so callers
// may keep the reference.
const ViewTexts &Texts(bool isMax, AdFormat format) {
  if (format == AdFormat::MRec) return isMax ? kMaxMRec : kAdmobMRec;
  return isMax ? kMaxBanner : kAdmobBanner;
}

// The configured position by its number; the centre-left and centre-right places exist only
// for MAX's medium rectangle, and anything else is the bottom centre.
Sim::ScreenPosition MappedPosition(bool isMax, AdFormat format, const BannerSettings &info) {
  using P = Sim::ScreenPosition;
  // The order is the contract with the configured numbers: 0 is the top centre, 3 the bottom
  // centre, 8 the centre right. Reordering would move adverts that are already configured.
  constexpr std::array kByNumber{P::TopCenter,    P::TopLeft,    P::TopRight,
                                 P::BottomCenter, P::BottomLeft, P::BottomRight,
                                 P::Centered,     P::CenterLeft, P::CenterRight};
  const bool mrec = format == AdFormat::MRec;
  // The cast to an unsigned type turns a negative number into a huge one, so the single
  // upper-bound check below catches it too.
  const auto number = static_cast<std::size_t>(mrec ? static_cast<int>(info.mrecPosition)
                                                    : static_cast<int>(info.bannerPosition));
  // Number 7 gives CenterLeft for a MAX medium rectangle, but for a banner or an AdMob unit it
  // fails 7 < 7 and becomes BottomCenter.
  const std::size_t places = isMax && mrec ? 9 : 7;
  return number < places ? kByNumber[number] : P::BottomCenter;
}

// Sizes in dp: a medium rectangle is 300×250; the adaptive banner is anchored to the full width
// of a 360 dp screen.
Sim::ViewSize SizeOf(AdFormat format, const BannerSettings &info) {
  // The configured bannerSize plays no part for a medium rectangle; for a banner, any value but
  // Simple_320x50 means adaptive.
  if (format == AdFormat::MRec) return {300, 250};
  return info.bannerSize == BannerSize::Simple_320x50 ? Sim::ViewSize{320, 50}
                                                      : Sim::ViewSize{360, 56};
}

// Read afresh at each call, because the game may change its mind while a load or a retry timer is
// running.
bool Wanted(AdFormat format) {
  return format == AdFormat::MRec ? AdsManager::MRecStatus : AdsManager::BannerStatus;
}

void ShowThroughManager(AdFormat format) {
  if (format == AdFormat::MRec)
    AdsManager::ShowMRec();
  else
    AdsManager::ShowBanner();
}

std::string SizeText(Sim::ViewSize size) {
  return "(" + std::to_string(size.widthDp) + "x" + std::to_string(size.heightDp) + ")";
}
} // namespace

template <class Base> Sim::ViewSettings NetworkViewUnit<Base>::Settings() const {
  // Base is a template parameter, so its members are found only through this->; a bare adUnitId
  // would not compile. The settings are built anew on each call: AdMob picks up a changed
  // bannerInfo at its next load, while MAX keeps the position and size it had in Initialize.
  const AdFormat format = this->AdType();
  return {.adUnitId = this->adUnitId,
          .format = format,
          .position = MappedPosition(isMax_, format, this->bannerInfo),
          .size = SizeOf(format, this->bannerInfo),
          .showsWhenLoaded = !isMax_};
}

template <class Base> void NetworkViewUnit<Base>::Initialize(std::string id) {
  AdUnit::Initialize(std::move(id));
  // AdMob's first view comes with the manager's first question.
  if (this->IsAdUnitEmpty() || !isMax_) return;
  // The view must exist before the load below, which addresses it by its handle.
  Create();
  SetRefresh(AutoRefresh::Enabled);
  const AdFormat format = this->AdType();
  std::string created = Texts(true, format).created;
  if (format == AdFormat::Banner)
    created +=
        std::string(", SIZE : ") +
        (this->bannerInfo.bannerSize == BannerSize::Simple_320x50 ? "Simple_320x50" : "Adaptive") +
        ", Position : " + std::string(Sim::ScreenPositionName(Settings().position));
  Message::Log(Tag::Applovin, created);
  // Set before the request, so a HasView or LoadView that comes in meanwhile logs "already
  // loading" instead of starting a second load.
  this->isLoading = true;
  sdk_.LoadView(view_, MonetizationPreferences::PersonalizedAds.Get());
}

template <class Base> void NetworkViewUnit<Base>::Create() {
  // The callbacks hold the unit weakly, so an event that arrives after its end is dropped. The
  // unit must already be owned by a shared_ptr here; otherwise this pointer is empty and no event
  // would reach it.
  auto self = this->weak_from_this();
  view_ = sdk_.CreateView(Settings(), {.loaded = OnMain(self, &NetworkViewUnit::OnLoaded),
                                       .loadFailed = OnMain(self, &NetworkViewUnit::OnLoadFailed),
                                       .clicked = OnMain(self, &NetworkViewUnit::OnClicked),
                                       .revenuePaid = OnMain(self, &NetworkViewUnit::OnRevenue)});
}

template <class Base> void NetworkViewUnit<Base>::SetRefresh(AutoRefresh status) {
  // Logs changes only: repeated loads stay at Enabled silently, while the first load after a
  // failure logs Enabled again.
  if (status == refreshStatus) return;
  refreshStatus = status;
  Message::LogWarning(Tag::Applovin, std::string(Texts(isMax_, this->AdType()).refresh) +
                                         (status == AutoRefresh::Enabled ? "Enabled" : "Disabled"));
}

// Asking has a side effect: without a loaded advert the answer is false and a load is started,
// unless one is already running. This is also how a unit recovers after a failed load, which
// clears hasAdvert.
template <class Base> bool NetworkViewUnit<Base>::HasView() {
  if (this->IsAdUnitEmpty()) return false;
  if (this->hasAdvert && view_) return true;
  LoadView();
  return false;
}

template <class Base> void NetworkViewUnit<Base>::LoadView() {
  if (this->IsAdUnitEmpty()) return;
  const ViewTexts &texts = Texts(isMax_, this->AdType());
  const Tag tag = isMax_ ? Tag::Applovin : Tag::Admob;
  if (this->isLoading) {
    Message::LogWarning(tag, texts.alreadyLoading);
    return;
  }
  this->isLoading = true;
  if (isMax_) {
    Message::LogWarning(tag, texts.loading);
  } else {
    // A fresh view for every load.
    if (view_) sdk_.DestroyView(view_);
    // Create overwrites view_, so the old view has to be destroyed first or its handle would be
    // lost. MAX reuses the view made in Initialize.
    Create();
    Message::Log(tag, texts.loading + SizeText(Settings().size));
  }
  sdk_.LoadView(view_, MonetizationPreferences::PersonalizedAds.Get());
}

template <class Base> void NetworkViewUnit<Base>::ShowView() {
  if (this->IsAdUnitEmpty()) return;
  Message::Log(isMax_ ? Tag::Applovin : Tag::Admob, Texts(isMax_, this->AdType()).showing);
  this->isActive = true;
  // The handle is 0 before AdMob's first load and after DestroyView, so there may be nothing to
  // show yet.
  if (view_) sdk_.ShowView(view_);
}

template <class Base> void NetworkViewUnit<Base>::HideView() {
  if (this->IsAdUnitEmpty()) return;
  Message::Log(isMax_ ? Tag::Applovin : Tag::Admob, Texts(isMax_, this->AdType()).hidden);
  this->isActive = false;
  if (view_) sdk_.HideView(view_);
}

template <class Base> void NetworkViewUnit<Base>::DestroyView() {
  if (this->IsAdUnitEmpty()) return;
  Message::Log(isMax_ ? Tag::Applovin : Tag::Admob, Texts(isMax_, this->AdType()).destroyed);
  if (isMax_) {
    // MAX keeps its view object: only out of sight.
    if (view_) sdk_.HideView(view_);
    // hasAdvert and view_ stay as they are, so HasView can still answer true and ShowView can
    // bring the same view back.
    return;
  }
  if (view_) sdk_.DestroyView(view_);
  // With the handle and hasAdvert cleared, the next HasView goes on to load a fresh view.
  view_ = 0;
  this->hasAdvert = this->isActive = false;
}

template <class Base> void NetworkViewUnit<Base>::OnLoaded() {
  const AdFormat format = this->AdType();
  // Both flags are settled before the manager is called: a HasView asked from there must find the
  // advert ready rather than start another load.
  this->isLoading = false;
  this->hasAdvert = true;
  Message::Log(isMax_ ? Tag::Applovin : Tag::Admob, Texts(isMax_, format).loaded);
  if (isMax_)
    SetRefresh(AutoRefresh::Enabled);
  else
    this->isActive = true; // AdMob's view shows itself once loaded
  // Not wanted any more (or never): out of sight at once.
  if (Wanted(format))
    ShowThroughManager(format);
  else
    HideView();
}

template <class Base> void NetworkViewUnit<Base>::OnLoadFailed(const std::string &error) {
  const AdFormat format = this->AdType();
  this->isLoading = false;
  this->hasAdvert = false;
  this->isActive = false;
  // AdMob sets no timer; since hasAdvert is now false, the next HasView asks again.
  if (!isMax_) {
    Message::LogError(Tag::Admob, Texts(false, format).failed);
    return;
  }
  SetRefresh(AutoRefresh::Disabled);
  if (view_) sdk_.HideView(view_);
  Message::LogError(Tag::Applovin, Texts(true, format).failed + error);
  // The action captures just the format and goes through the static manager, so it does not depend
  // on this unit being alive. Wanted is checked when the timer fires: a banner hidden during the 3
  // s is not asked for again.
  DelayedActionManager::Add(
      [format] {
        if (Wanted(format)) ShowThroughManager(format);
      },
      kMaxViewRetrySeconds, Texts(true, format).retry);
}

template <class Base> void NetworkViewUnit<Base>::OnClicked() { AdsManager::ExtendAppOpenTime(); }

template <class Base> void NetworkViewUnit<Base>::OnRevenue(const Sim::AdImpression &impression) {
  ReportRevenue(impression, this->AdType(), Texts(isMax_, this->AdType()).revenuePlacement,
                this->adUnitId);
}

// The member templates are defined in this source file, so other files link against these two
// instantiations. A further Base needs its own line here.
template class NetworkViewUnit<BannerAdUnit>;
template class NetworkViewUnit<MRecAdUnit>;

} // namespace Monetization::Runtime
