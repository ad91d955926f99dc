/*
 * Keeps a flat list of actions, each with its own start time and delay, and on every tick runs
 * those that are due. Time comes from the real-time clock, and an entry leaves the list before its
 * action runs.
 */
#include "monetization/runtime/delayed_action_manager.h"

#include "engine/core/time.h"
#include "monetization/runtime/message.h"

#include <cmath>
#include <sstream>

namespace Monetization::Runtime {

namespace {
// As the runtime prints numbers: 0.5 and 2, not 0.500000.
std::string Number(double value) {
  // Default stream formatting drops trailing zeros, which std::to_string would keep.
  std::ostringstream text;
  text << value;
  return text.str();
}
} // namespace

void PerformantParallelActions::AddAction(std::function<void()> action, float delaySeconds,
                                          std::string actionName) {
  if (!action) return;
  if (!actionName.empty())
    Message::Log(Tag::SDK, "Added action '" + actionName + "' to be invoked after " +
                               Number(delaySeconds) + "s delay");
  actions_.push_back({std::move(action), delaySeconds, std::move(actionName),
                      engine::Time::realtimeSinceStartup()});
}

void PerformantParallelActions::Tick() {
  const double now = engine::Time::realtimeSinceStartup();
  // Entries added by an action land past `i`, so the walk never meets them this tick.
  for (std::size_t i = actions_.size(); i-- > 0;) {
    // With three entries, if the one at 2 clears the list, 1 and 0 are skipped here instead of
    // being read out of bounds.
    if (i >= actions_.size()) continue; // an action cleared the list
    const double elapsed = now - actions_[i].startedAt;
    if (elapsed < actions_[i].delay) continue;
    if (!actions_[i].actionName.empty())
      Message::Log(Tag::SDK, "Invoking action '" + actions_[i].actionName + "', Elapsed " +
                                 std::to_string(std::lround(elapsed * 1000)) + " milliseconds");
    // Moved out and erased before the call, because the action may add entries and reallocate the
    // vector, or clear it.
    auto action = std::move(actions_[i].action);
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
    action();
  }
}

PerformantParallelActions &DelayedActionManager::Instance() {
  static PerformantParallelActions actions;
  return actions;
}

} // namespace Monetization::Runtime
