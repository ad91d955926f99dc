// The no-internet panel: while it is on screen the game's time and sound are paused (as its
// settings say). Its retry button asks the watcher to look again; its help button explains or
// opens the Wi-Fi settings.
#pragma once

#include "engine/core/component.h"
#include "engine/event/event.h"
#include "monetization/facade/configurations.h"

namespace Monetization::Runtime {

class InternetPanelObject final : public engine::Behaviour<InternetPanelObject> {
public:
  static constexpr const char *kNoInternetText = "No Internet Connection!";

  InternetPanelConfiguration configuration; // set on the template
  engine::Event<> OnRetryButtonClickedEvent;

  InternetPanelObject() = default;
  // Listeners belong to the panel they joined, not to its copies.
  InternetPanelObject(const InternetPanelObject &other)
      : engine::Behaviour<InternetPanelObject>(other), configuration(other.configuration) {}

  void PanelRetryButton();
  void ShowToast();
  void OpenWifiSettings();

protected:
  void Start() override;
  void OnDestroy() override;

private:
  bool paused_ = false; // Start ran: OnDestroy undoes only what it did
};

} // namespace Monetization::Runtime
