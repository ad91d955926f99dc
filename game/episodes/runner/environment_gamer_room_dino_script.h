// Environment_GamerRoom_DinoScript: on the runner's dinosaur, next to its trigger collider. A
// contact with an obstacle's body ("Obstacle") ends the run; one with the gap behind it
// ("Score") scores. Contacts once the run is over change nothing.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/sprite_renderer.h"
#include "game/episodes/runner/dino_game_controller.h"

#include <string_view>

namespace game {

class Environment_GamerRoom_DinoScript : public engine::Behaviour<Environment_GamerRoom_DinoScript>,
                                         public engine::TriggerHandler {
public:
  static constexpr std::string_view kObstacleTag = "Obstacle", kScoreTag = "Score";

  engine::Ref<engine::SpriteRenderer> spriteRenderer; // its own, taken when created
  engine::Ref<engine::Animator> animator;             // its own, taken when created
  engine::Ref<DinoGameController> gameController;     // scene-wired

  void OnTriggerEnter2D(engine::Collider2D &other) override;

protected:
  void Awake() override;
};

} // namespace game
