// Anything the runtime object ticks once per frame, on the main thread.
#pragma once

namespace Monetization::Runtime {

class ITickable {
public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

} // namespace Monetization::Runtime
