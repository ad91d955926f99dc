// The runtime's always-alive object ("MonetizationObject"): it ticks the dispatcher, the delayed
// actions and, from two seconds after it starts, the no-internet watcher every frame, and
// follows the app's pause and resume. One exists per run however often the runtime starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "monetization/internet/internet_panel_manager.h"
#include "monetization/runtime/tickable.h"

#include <optional>
#include <vector>

namespace Monetization::Runtime {

class MonetizationRunner final : public engine::Behaviour<MonetizationRunner> {
public:
  static constexpr const char *kObjectName = "MonetizationObject";
  // Absent until created and once destroyed.
  static inline engine::Ref<MonetizationRunner> instance;

  // Creates the object unless one is alive.
  static MonetizationRunner &Create();

  // Not owned (the watcher is this object's own); empty entries are skipped.
  std::vector<ITickable *> tickables;

protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

private:
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);
  void CreateInternetPanel();

  std::optional<InternetPanelManager> internetPanel_;
};

} // namespace Monetization::Runtime
