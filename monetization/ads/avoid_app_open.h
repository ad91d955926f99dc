// On the first screen: a player who already touches the screen is not interrupted by the app-open
// advert that would show as soon as one loads. The first touch of the run disarms it for good,
// also against the arming that comes when the networks start.
#pragma once

#include "engine/core/component.h"

namespace Monetization::Runtime {

class AvoidAppOpen final : public engine::Behaviour<AvoidAppOpen> {
public:
  static inline bool flag = true; // no touch yet in this run (a new App starts it again)

protected:
  void Start() override;
  void Update() override;
};

} // namespace Monetization::Runtime
