// The runtime's always-alive object ("MonetizationObject"): it ticks the dispatcher and the
// delayed actions every frame and follows the app's pause and resume. One exists per run
// however often the runtime is initialized.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "monetization/runtime/tickable.h"

#include <vector>

namespace Monetization::Runtime {

class MonetizationRunner final : public engine::Behaviour<MonetizationRunner> {
public:
  static constexpr const char *kObjectName = "MonetizationObject";
  // Absent until created and once destroyed.
  static inline engine::Ref<MonetizationRunner> instance;

  // Creates the object unless one is alive.
  static MonetizationRunner &Create();

  // Not owned; empty entries are skipped.
  std::vector<ITickable *> tickables;

protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

private:
  void OnApplicationPause(bool paused);
};

} // namespace Monetization::Runtime
