// How an animation reaches game code: at an event's time the animator calls OnAnimationEvent on
// every component of its own object that implements this. The call is looked up when the event
// fires, so a copy made by Instantiate reaches its own components, never the template's.
//
//   class Door : public engine::Behaviour<Door>, public engine::AnimationEventReceiver {
//     void OnAnimationEvent(std::string_view name) override { if (name == "Opened") ... }
//   };
#pragma once

#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};

} // namespace engine
