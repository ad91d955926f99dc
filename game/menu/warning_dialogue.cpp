/*
 * Lets the warning close only once a connection is found. The close button and the return from the
 * background both lead to CloseForGood, which undoes the pending or finished work of OpenPanel.
 * The button asks the connection checker, or reads InternetAvailability directly when no checker
 * exists.
 */
#include "game/menu/warning_dialogue.h"

#include "engine/platform/app_lifecycle.h"
#include "engine/platform/wifi_settings.h"
#include "game/menu/internet_connection_checker.h"
#include "game/state/app_constants.h"
#include "monetization/facade/monetization_services.h"
#include "monetization/internet/internet_availability.h"

namespace game {

namespace {
using Monetization::Runtime::InternetAvailability;
using SDK = Monetization::Runtime::MonetizationServices::SDK;
} // namespace

void WarningDialogue::OnEnable() {
  DialogueBaseClass::OnEnable();
  engine::AppLifecycle::pauseChanged.Add(this, &WarningDialogue::OnApplicationPause);
}

void WarningDialogue::OnDisable() {
  engine::AppLifecycle::pauseChanged.Remove(this, &WarningDialogue::OnApplicationPause);
  DialogueBaseClass::OnDisable();
}

void WarningDialogue::OpenPanel() {
  DialogueBaseClass::OpenPanel();
  Invoke("BlockBook", kBlockDelaySeconds, [] {
    AppConstants.canFlipBook = false;
    AppConstants.isRotatingBookPage = true;
  });
}

void WarningDialogue::ClosePanel() {
  InternetConnectionChecker *checker = InternetConnectionChecker::instance.get();
  if (!checker) {
    if (InternetAvailability::InternetAvailable())
      CloseForGood();
    else
      engine::WifiSettings::Open();
    return;
  }
  engine::Ref<WarningDialogue> self = this;
  // The answer may arrive on a later frame, when the panel is gone or OnApplicationPause has
  // already closed it; then it must neither close again nor open the Wi-Fi settings.
  checker->IsInternetAvailable([self](bool reachable) {
    WarningDialogue *panel = self.get();
    if (!panel || !panel->IsOpen()) return;
    if (reachable)
      panel->CloseForGood();
    else
      engine::WifiSettings::Open();
  });
}

void WarningDialogue::CloseForGood() {
  // Cancelled first, because a close within 0.2 s of opening would otherwise let the delayed call
  // set isRotatingBookPage back to true with the panel gone.
  CancelInvoke("BlockBook");
  AppConstants.isRotatingBookPage = false;
  DialogueBaseClass::ClosePanel();
}

void WarningDialogue::OnApplicationPause(bool paused) {
  if (paused || !IsOpen() || !InternetAvailability::InternetAvailable()) return;
  // Initialising a running runtime again would show the privacy panel and ask for consent anew.
  if (!SDK::IsInitialized()) SDK::Initialize();
  CloseForGood();
}

} // namespace game
