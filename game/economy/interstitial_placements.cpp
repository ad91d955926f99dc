/*
 * Decides whether an interstitial may be asked for by looking its placement up in a fixed table of
 * AppConstants flags. The flags are read at each request, so a newly fetched value counts from the
 * next one.
 */
#include "game/economy/interstitial_placements.h"

#include "game/state/analytics_names.h"
#include "game/state/app_constants.h"
#include "monetization/facade/monetization_services.h"

#include <array>
#include <utility>

namespace game {

namespace {
using Flag = bool AppConstantsRecord::*;
// The size is written out, so it must grow with a new row; one row too many does not compile. A
// null flag marks a placement that is known but has no switch.
constexpr std::array<std::pair<std::string_view, Flag>, 13> kStopFlags{{
    {Placements::PanelClose, &AppConstantsRecord::StopAdPanelClose},
    {Placements::OnStickerPull, &AppConstantsRecord::StopAdOnStickerPull},
    {Placements::NoThanks, &AppConstantsRecord::StopAdNoThanks},
    {Placements::LevelNextBtn_MainMenu, &AppConstantsRecord::StopAdNextBtnOnStart},
    {Placements::OnPageFlip, &AppConstantsRecord::StopAdOnPageFlip},
    {Placements::InGameDressUp, &AppConstantsRecord::StopAdInGameDressUp},
    {Placements::InGameMakeUp, &AppConstantsRecord::StopAdInGameMakeUp},
    {Placements::MakeUpNextBtn, &AppConstantsRecord::StopAdMakeUpNextBtn},
    {Placements::DressUpNextBtn, &AppConstantsRecord::StopAdDressUpNextBtn},
    {Placements::VipDressBtn, &AppConstantsRecord::StopAdVipDress},
    {Placements::LevelNextBtn, &AppConstantsRecord::StopAdNextBtnOnComplete},
    {Placements::IdleAd, &AppConstantsRecord::StopIntAdOnIdle},
    {Placements::MetaRoom_Exit, nullptr},
}};
} // namespace

// The null test comes before the flag is read, because a null member pointer must not be
// dereferenced.
bool IsInterstitialStopped(std::string_view placement) {
  for (const auto &[name, flag] : kStopFlags)
    if (name == placement) return flag && AppConstants.*flag;
  return false;
}

void ShowInterstitialUnlessStopped(std::string_view placement) {
  if (!IsInterstitialStopped(placement))
    Monetization::Runtime::MonetizationServices::Ads::ShowInterstitial(placement);
}

} // namespace game
