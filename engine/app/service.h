// An engine system that runs every frame beside the components: the 2D contacts, the audio
// mixer, the toast overlay... The App owns services and calls them in the order they were added.
#pragma once

namespace engine {

class Service {
public:
  virtual ~Service() = default;
  // After Start and input, before any Update (so triggers and input reach Update).
  virtual void EarlyUpdate() {}
  // After LateUpdate, before the frame is drawn.
  virtual void LateUpdate() {}
};

} // namespace engine
