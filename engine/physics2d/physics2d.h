// The 2D contact service: each frame, after the event system, it finds which trigger colliders
// began or stopped overlapping another collider and tells both objects. Exits come first, then
// enters, so an item moving from one slot to the next hears "left A" before "entered B".
//
// Unlike a full physics engine, no rigid body is needed: any enabled trigger meets any enabled
// collider on another object. Two plain colliders never report.
#pragma once

#include <vector>

#include "engine/app/service.h"
#include "engine/core/object.h"

namespace engine {

class App;
class Collider2D;
class GameObject;
struct Vec2;

class Physics2D final : public Service {
public:
  // Adds the service to the App unless it has one; EventSystem::Install does this for you.
  static Physics2D &Install(App &app);
  static Physics2D *Current(); // null when not installed

  // The top-most enabled collider holding the world point, or nullptr. Top-most: the highest
  // sort key of a drawable on its object (or below it), then the nearest the camera (lowest z),
  // then the one enabled last.
  // With `accept`, colliders it turns down are passed over (the event system skips UI ones).
  static Collider2D *OverlapPoint(Vec2 world, bool (*accept)(const Collider2D &) = nullptr);

  void EarlyUpdate() override;
  // Ends the contacts of a collider being disabled or destroyed, telling the other sides now.
  void EndContactsOf(const Collider2D &collider);
  size_t contactCount() const;

private:
  struct Contact {
    Ref<Collider2D> a, b;
    bool seen = false;
    bool fresh = true;  // found this step; enter not yet told
    bool ended = false;
    bool aEntered = false, bEntered = false; // each side is told of an exit only after an enter
  };
  void End(Contact &contact);
  void Compact();

  std::vector<Contact> contacts_;
  std::vector<Ref<Collider2D>> colliders_; // this step's, reused
  int walking_ = 0; // nested walks of contacts_; compacted when the last ends
};

} // namespace engine
