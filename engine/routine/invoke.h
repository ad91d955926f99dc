// Delayed calls by name on a component, in scaled game time.
#pragma once

#include "engine/core/object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class InvokeScheduler {
public:
  // interval < 0 calls once.
  void Add(Component *owner, std::string name, float seconds, float interval,
           std::function<void()> call);
  void Cancel(const Component *owner, std::string_view name);
  void CancelAll(const Component *owner);
  bool IsPending(const Component *owner, std::string_view name) const;
  bool IsPendingAny(const Component *owner) const;

  // Calls every delayed call whose time has come, in the order they were asked for.
  void Run();

private:
  struct Entry {
    const Component *ownerPtr;
    Ref<Component> owner;
    std::string name;
    double due;
    float interval;
    std::function<void()> call;
    bool dead = false;
  };
  std::vector<Entry> entries_;
  int running_ = 0;
};

} // namespace engine
