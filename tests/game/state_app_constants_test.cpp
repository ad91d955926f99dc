/*
 * Pins the values that the process-wide AppConstants record holds after a reset. One test walks
 * through the advert flags by pointer to member, the other changes a range of fields and resets
 * them. Both call ResetAppConstants before they check, so neither depends on what an earlier test
 * left in the record.
 */
#include "game/state/app_constants.h"

#include <gtest/gtest.h>

using game::AppConstants;
using game::AppConstantsRecord;

// Six flags start as true and seven as false. The placement text is used only to name the flag in
// a failure message.
TEST(AppConstantsFlags, OnlyFivePlacementsAndTheIdleAdAreSuppressedByDefault) {
  game::ResetAppConstants();
  struct Flag {
    bool AppConstantsRecord::*field;
    const char *placement;
    bool suppressed;
  };
  const Flag flags[] = {
      {&AppConstantsRecord::StopAdPanelClose, "PanelClose", true},
      {&AppConstantsRecord::StopAdOnStickerPull, "OnStickerPull", true},
      {&AppConstantsRecord::StopAdNoThanks, "NoThanks", true},
      {&AppConstantsRecord::StopAdNextBtnOnStart, "LevelNextBtn_MainMenu", true},
      {&AppConstantsRecord::StopAdOnPageFlip, "OnPageFlip", true},
      {&AppConstantsRecord::StopIntAdOnIdle, "IdleAd", true},
      {&AppConstantsRecord::StopAdAfterTube, "InGameMakeUp after the tube", false},
      {&AppConstantsRecord::StopAdInGameDressUp, "InGameDressUp", false},
      {&AppConstantsRecord::StopAdInGameMakeUp, "InGameMakeUp", false},
      {&AppConstantsRecord::StopAdMakeUpNextBtn, "MakeUpNextBtn", false},
      {&AppConstantsRecord::StopAdDressUpNextBtn, "DressUpNextBtn", false},
      {&AppConstantsRecord::StopAdVipDress, "VipDressBtn", false},
      {&AppConstantsRecord::StopAdNextBtnOnComplete, "LevelNextBtn", false},
  };
  for (const auto &flag : flags)
    EXPECT_EQ(AppConstants.*flag.field, flag.suppressed) << flag.placement;
}

TEST(AppConstantsFlags, AResetBringsBackEveryStartOfProcessValue) {
  // The values written here differ from the defaults, so a field that the reset forgot would keep
  // its wrong value and fail below.
  AppConstants.NextInterstitialDelay = 5;
  AppConstants.NextInterstitialDelayFirstAd = 60;
  AppConstants.levelNumToStartAds = 7;
  AppConstants.TaichiMaxValue = 2;
  AppConstants.Taichi2AdCount = 1;
  AppConstants.ShowBattleMode = true;
  AppConstants.StopAdNoThanks = false;
  AppConstants.isMusic = AppConstants.isSound = AppConstants.isHaptic = false;
  AppConstants.canFlipBook = false;
  AppConstants.isRotatingBookPage = AppConstants.IsLipstickBusy = true;
  AppConstants.IsDialogueOpened = AppConstants.IndicatorShown = true;
  AppConstants.noThanksBtnClicked = true;
  AppConstants.isUiClickable = false;

  game::ResetAppConstants();

  EXPECT_EQ(AppConstants.NextInterstitialDelay, 30);
  EXPECT_EQ(AppConstants.NextInterstitialDelayFirstAd, 30.0f);
  // This threshold, the launch timer, the internet panel, the book spring and the level total are
  // not changed above, so for them only the default itself is checked.
  EXPECT_EQ(AppConstants.IdleScreenADThreshold, 30);
  EXPECT_EQ(AppConstants.FirstAdLaunchTimer, 30);
  EXPECT_EQ(AppConstants.levelNumToStartAds, 2);
  EXPECT_FLOAT_EQ(AppConstants.TaichiMaxValue, 0.14f);
  EXPECT_EQ(AppConstants.Taichi2AdCount, 10);
  // Joining the flags with "or" inside EXPECT_FALSE requires every one of them to be false; a
  // failure does not say which one was set.
  EXPECT_FALSE(AppConstants.ShowBattleMode || AppConstants.ShowInternetPanel ||
               AppConstants.ShowBookSpring);
  EXPECT_TRUE(AppConstants.StopAdNoThanks);
  EXPECT_TRUE(AppConstants.isMusic && AppConstants.isSound && AppConstants.isHaptic);
  EXPECT_TRUE(AppConstants.canFlipBook && AppConstants.isUiClickable);
  EXPECT_FALSE(AppConstants.isRotatingBookPage || AppConstants.IsLipstickBusy ||
               AppConstants.IsDialogueOpened || AppConstants.IndicatorShown ||
               AppConstants.noThanksBtnClicked);
  EXPECT_EQ(AppConstants.totalNumOfLevels, 13);
}
