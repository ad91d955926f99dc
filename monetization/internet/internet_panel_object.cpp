/*
 * Pauses the game when the panel starts and resumes it when the panel is destroyed, with an
 * analytics event at each end. The buttons only raise an event, show a toast or open the Wi-Fi
 * settings; removing the panel is left to whoever listens.
 */
#include "monetization/internet/internet_panel_object.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/platform/wifi_settings.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/runtime/mobile_toast.h"
#include "monetization/sim/sim_settings.h"

namespace Monetization::Runtime {

namespace {
void SendPopupEvent(const char *step) {
  AnalyticsManager::SendEvent("Monetization", {{"InternetPopup", step}});
}

// The two settings act separately: with only MuteAudioListener on, sound pauses while game time
// runs on.
void Pause(const InternetPanelConfiguration &configuration, bool paused) {
  if (configuration.PauseTimeScale) engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
  if (configuration.MuteAudioListener) engine::AudioListener::SetPause(paused);
}
} // namespace

void InternetPanelObject::Start() {
  Pause(configuration, true);
  paused_ = true;
  SendPopupEvent("Show");
}

void InternetPanelObject::OnDestroy() {
  // Without this a panel destroyed before Start would send Hide with no Show before it.
  if (!paused_) return;
  Pause(configuration, false);
  SendPopupEvent("Hide");
}

void InternetPanelObject::PanelRetryButton() { OnRetryButtonClickedEvent.Raise(); }

void InternetPanelObject::ShowToast() {
  if (Sim::SimSettings::Current().SystemLanguage == "English")
    MobileToast::Show(kNoInternetText, false);
  else
    OpenWifiSettings();
}

void InternetPanelObject::OpenWifiSettings() {
  // The desktop's Wi-Fi screen cannot fail: it shows its own note and is traced.
  engine::WifiSettings::Open();
}

} // namespace Monetization::Runtime
