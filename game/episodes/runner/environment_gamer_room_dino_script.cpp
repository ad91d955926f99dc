/*
 * Turns the dinosaur's trigger contacts into calls on the game controller, chosen by the other
 * object's tag; other tags are ignored.
 */
#include "game/episodes/runner/environment_gamer_room_dino_script.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"

namespace game {

void Environment_GamerRoom_DinoScript::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  animator = GetComponent<engine::Animator>();
}

void Environment_GamerRoom_DinoScript::OnTriggerEnter2D(engine::Collider2D &other) {
  DinoGameController *game = gameController.get();
  // A missing controller also ends it here, so the run animation is not stopped either.
  if (!game || game->isGameover) return;
  const std::string &tag = other.gameObject()->tag();
  if (tag == kObstacleTag) {
    if (engine::Animator *run = animator.get()) run->SetEnabled(false);
    game->Gameover();
  } else if (tag == kScoreTag) {
    game->UpdateScore();
  }
}

} // namespace game
