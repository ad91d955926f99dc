// Delayed actions measured in real time: they fire while the game's time scale is 0 (a paused
// game, the internet panel up) and are not sped up or slowed by it.
//
//   DelayedActionManager::Add([] { ShowInterstitialAd("NoThanks"); }, 0.5f, "ShowInterstitial");
#pragma once

#include "monetization/runtime/tickable.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Monetization::Runtime {

class PerformantParallelActions final : public ITickable {
public:
  PerformantParallelActions() { actions_.reserve(8); }
  // Main thread. A missing action is ignored; a named one is logged when added and when run.
  void AddAction(std::function<void()> action, float delaySeconds, std::string actionName);
  // Runs every entry whose delay has passed, walking from the last entry to the first. An
  // action may add others; they are first looked at on the next tick.
  void Tick() override;
  void Clear() { actions_.clear(); }
  std::size_t count() const { return actions_.size(); }

private:
  struct Entry {
    std::function<void()> action;
    float delay;
    std::string actionName;
    double startedAt; // real seconds since start-up: the stopwatch
  };
  std::vector<Entry> actions_;
};

class DelayedActionManager {
public:
  static void Add(std::function<void()> action, float delaySeconds, std::string actionName = {}) {
    Instance().AddAction(std::move(action), delaySeconds, std::move(actionName));
  }
  static PerformantParallelActions &Instance();
};

} // namespace Monetization::Runtime
