// The privacy panel's hidden switch: an invisible button over the bottom-right corner of the
// screen ("Use Logs"); its fifth press turns verbose logging on. It removes itself 10 s of real
// time after it is created, so only a tester who knows it is there finds it.
#pragma once

#include "engine/core/component.h"

namespace Monetization::Runtime {

class HiddenLogSwitch final : public engine::Behaviour<HiddenLogSwitch> {
public:
  static constexpr const char *kObjectName = "UseLogsSwitch";
  static constexpr int kPresses = 5;
  static constexpr float kLifetimeSeconds = 10;

  // A screen-space canvas of its own, above the privacy panel.
  static void Create();
  void OnPressed();

private:
  int presses_ = 0;
};

} // namespace Monetization::Runtime
