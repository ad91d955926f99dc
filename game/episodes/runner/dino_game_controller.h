// DinoGameController: the one-button runner on the gamer room's computer. The dinosaur runs in
// place, obstacles slide in from the right, a tap jumps; an obstacle cleared scores a point, one
// touched ends the run. The best score is kept in "DinoHighScore". Leaving from the game-over
// screen zooms the card back out and completes the episode.
//
// The obstacles are a pool made once on start: a run creates and destroys nothing.
//
// Index: score texts · scene-wired · run-time · operations
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Environment_GamerRoom;

// ---- score texts ------------------------------------------------------------------------------
// The running score: eight digits with leading zeros ("00000007").
std::string RunnerScoreText(int score);
// The best score: "HI " and the same eight digits ("HI 00000042").
std::string RunnerHighScoreText(int highScore);

class DinoGameController : public engine::Behaviour<DinoGameController> {
public:
  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> dinoTransform; // its Animator runs only during a run
  engine::Ref<engine::GameObject> obstacle;     // the inactive original the pool copies
  engine::Ref<engine::Transform> obstacleSpawnPoint;
  float obstacleSpawnInterval = 2; // seconds between spawns
  float obstacleSpeed = 5;         // units per second, leftwards
  std::int32_t maxObstacles = 5;   // the pool's size
  bool isGameActive = true;        // taps are taken and spawning goes on
  engine::Ref<engine::ui::Text> scoreText, highScoreText, gameoverText;
  engine::Ref<engine::GameObject> gameoverScreen, handPointer;
  engine::AudioClipPtr jumpSound, hitSound, hurdlePassed;
  engine::Ref<engine::AudioSource> dinoGameAudioSource;
  engine::Ref<Environment_GamerRoom> environment_GamerRoom;

  // Obstacles left of this local x have passed the screen and go back to the pool.
  static constexpr float kObstacleEndX = -10;
  static constexpr float kJumpHeight = 1.1f, kJumpHalfSeconds = 0.4f;

  // ---- run-time -------------------------------------------------------------------------------
  engine::Vec3 initialPosition{}; // the dinosaur's local position on start: the ground
  std::vector<engine::Ref<engine::GameObject>> obstaclePool;
  bool gameStarted = false; // waiting for the first tap
  bool isJumping = false;
  bool isGameover = false;
  std::int32_t score = 0, highScore = 0;

  // ---- operations -----------------------------------------------------------------------------
  void InitializeObstaclePool();
  void GameStart();
  void Jump();
  // The first pooled obstacle, in pool order, that is not active; nullptr with all out.
  engine::GameObject *GetInactiveObstacle() const;
  void UpdateScore();
  // Ends the run once: the best score is stored and the obstacles freeze where they are.
  void Gameover();
  // The game-over screen's buttons.
  void ReplayGame();
  void ExitGame();

protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

private:
  engine::Routine SpawnObstacles();
  engine::Routine MoveObstacle(engine::Ref<engine::GameObject> obstacle);
  void ShowHighScore();
};

} // namespace game
