// The global flags record: process-wide switches and remote-tunable numbers. Nothing here is
// persisted; every field starts at its default when the process starts, the remote settings
// overwrite the tunable ones after a successful fetch, and tests reset the whole record.
// Main thread only, so the fields are plain.
#pragma once

#include <cstdint>

namespace game {

struct AppConstantsRecord {
  // Remote-tunable; the remote key is the field's name.
  std::int64_t NextInterstitialDelay = 30; // seconds between interstitials after the first
  float NextInterstitialDelayFirstAd = 30; // seconds before the first interstitial
  std::int64_t IdleScreenADThreshold = 30; // seconds without a touch before the idle countdown
  std::int64_t FirstAdLaunchTimer = 30;    // seconds
  std::int64_t levelNumToStartAds = 2;     // lowest level number that starts the first-ad timer
  bool ShowInternetPanel = false;
  bool ShowBattleMode = false;
  bool ShowBookSpring = false;
  std::int32_t Taichi2AdCount = 10; // impressions per revenue report
  float TaichiMaxValue = 0.14f;     // revenue threshold of the revenue report

  // Interstitial suppression: a placement is shown only while its flag is false.
  bool StopAdPanelClose = true;         // "PanelClose"
  bool StopAdOnStickerPull = true;      // "OnStickerPull"
  bool StopAdNoThanks = true;           // "NoThanks"
  bool StopAdNextBtnOnStart = true;     // "LevelNextBtn_MainMenu"
  bool StopAdOnPageFlip = true;         // "OnPageFlip"
  bool StopAdAfterTube = false;         // "InGameMakeUp" scheduled after the cleansing tube
  bool StopAdInGameDressUp = false;     // "InGameDressUp"
  bool StopAdInGameMakeUp = false;      // "InGameMakeUp"
  bool StopAdMakeUpNextBtn = false;     // "MakeUpNextBtn"
  bool StopAdDressUpNextBtn = false;    // "DressUpNextBtn"
  bool StopAdVipDress = false;          // "VipDressBtn"
  bool StopAdNextBtnOnComplete = false; // "LevelNextBtn"
  bool StopIntAdOnIdle = true;          // "IdleAd"

  // Run-time flags.
  bool isMusic = true;
  bool isSound = true;
  bool isHaptic = true;
  bool isUiClickable = true; // the level-complete buttons react
  std::int32_t totalNumOfLevels = 13;
  bool IsDialogueOpened = false;   // a dialogue or pop-up panel is open
  bool canFlipBook = true;         // the open book may turn a page
  bool isRotatingBookPage = false; // a page turn is running: drag tools ignore the pointer
  bool IsLipstickBusy = false;     // mirrors the lipstick tool: tick buttons and other tools wait
  bool IndicatorShown = false;     // the drag tutorial indicator has been shown once
  bool noThanksBtnClicked = false; // the level-complete screen was left with no-thanks
  // Cleared by the battle's makeup Next button; nothing reads it.
  bool isGameplay = false;
};

// The one record of the process: AppConstants.canFlipBook = false;
constinit inline AppConstantsRecord AppConstants{};

// Back to the start-of-process defaults (tests run many apps in one process).
inline void ResetAppConstants() { AppConstants = AppConstantsRecord{}; }

} // namespace game
