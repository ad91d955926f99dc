// A sprite that works as a button through its 2D collider: pressable once each time it is
// enabled; it dims and brightens again and fires its click at once.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/sprite_renderer.h"

#include <functional>

namespace game {

// The gamer-room episode's zoom guard: set while its card zooms in or out of the computer; a
// press on the computer's game-over screen clears it.
struct GamerRoomZoom {
  static inline bool isZoomingInProcess = false;
};

class ColliderClickScript : public engine::Behaviour<ColliderClickScript>,
                            public engine::ColliderPointerHandler {
public:
  engine::Ref<engine::SpriteRenderer> sprite; // this object's sprite when not wired
  std::function<void()> onButtonClick;        // scene-wired
  bool isClicked = false;
  bool isGameoverPcScreen = false; // the game-over screen of the gamer room's computer

  void OnMouseDown() override;

protected:
  void Awake() override;
  void OnEnable() override { isClicked = false; }
};

} // namespace game
