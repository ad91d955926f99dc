/*
 * Update turns taps into jumps, and the first one also starts the run. GameStart launches a
 * spawning routine, which takes inactive obstacles from the pool and gives each a moving routine
 * of its own. An obstacle's active flag is the pool's only record of what is in use. isGameActive
 * gates both taps and spawning: Gameover clears it and ReplayGame sets it again. Nothing in this
 * class calls UpdateScore or Gameover, so cleared and touched obstacles have to be reported to it.
 */
#include "game/episodes/runner/dino_game_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/episodes/environment_gamer_room.h"
#include "game/episodes/episode_objects.h"
#include "game/state/game_prefs.h"

#include <cstdio>

namespace game {

namespace {

void SetTextShown(const engine::Ref<engine::ui::Text> &text, bool shown) {
  if (engine::ui::Text *t = text.get()) t->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text> &text, const std::string &line) {
  if (engine::ui::Text *t = text.get()) t->text = line;
}

void SetRunAnimation(engine::Transform *dino, bool on) {
  if (!dino) return;
  if (auto *animator = dino->gameObject()->GetComponent<engine::Animator>())
    animator->SetEnabled(on);
}

} // namespace

std::string RunnerScoreText(int score) {
  char digits[16];
  // Pads to at least eight characters: 7 gives "00000007". The buffer has room for any 32-bit int
  // with its sign.
  std::snprintf(digits, sizeof digits, "%08d", score);
  return digits;
}

std::string RunnerHighScoreText(int highScore) { return "HI " + RunnerScoreText(highScore); }

void DinoGameController::OnEnable() {
  ShowOrHide(handPointer, true);
  gameStarted = true;
  highScore = GamePrefs::Get(PrefKeys::DinoHighScore);
  ShowHighScore();
}

void DinoGameController::Start() {
  // Read before any jump, because landings and replays return to this position.
  if (engine::Transform *dino = dinoTransform.get()) initialPosition = dino->localPosition();
  InitializeObstaclePool();
}

void DinoGameController::InitializeObstaclePool() {
  const engine::GameObject *original = obstacle.get();
  if (!original) return;
  const engine::Vec3 spawn =
      obstacleSpawnPoint ? obstacleSpawnPoint->localPosition() : engine::Vec3{};
  // A negative maxObstacles cast to size_t would ask for a huge reserve. The loop below makes no
  // copies in that case.
  obstaclePool.reserve(static_cast<size_t>(std::max(maxObstacles, 0)));
  for (int i = 0; i < maxObstacles; ++i) {
    engine::GameObject *copy = engine::Instantiate(*original, transform());
    copy->transform()->SetLocalPosition(spawn);
    copy->transform()->SetLocalRotation(engine::Quat::Identity());
    copy->SetActive(false);
    obstaclePool.emplace_back(copy);
  }
}

void DinoGameController::Update() {
  // Comes before the isGameActive test, so a jump still in the air at game over clears the flag
  // when it lands.
  if (isJumping && !engine::tween::IsTweening(dinoTransform.get())) isJumping = false;
  if (!isGameActive || !engine::Input::GetPointerDown()) return;
  // True means the first tap is still awaited. There is no return after the start, so that tap
  // also makes the dinosaur jump.
  if (gameStarted) {
    ShowOrHide(handPointer, false);
    gameStarted = false;
    GameStart();
  }
  Jump();
}

void DinoGameController::GameStart() {
  score = 0;
  SetRunAnimation(dinoTransform.get(), true);
  SetTextShown(scoreText, true);
  SetTextShown(highScoreText, true);
  SetText(scoreText, RunnerScoreText(score));
  highScore = GamePrefs::Get(PrefKeys::DinoHighScore);
  ShowHighScore();
  StartCoroutine(SpawnObstacles());
}

engine::Routine DinoGameController::SpawnObstacles() {
  while (isGameActive) {
    // With the whole pool out, this turn is skipped and tried again after the interval. At the
    // default 2 s and 5 units per second, obstacles follow 10 units apart.
    if (engine::GameObject *next = GetInactiveObstacle()) {
      if (obstacleSpawnPoint)
        next->transform()->SetLocalPosition(obstacleSpawnPoint->localPosition());
      next->SetActive(true);
      StartCoroutine(MoveObstacle(next));
    }
    co_await engine::WaitSeconds(obstacleSpawnInterval);
  }
}

engine::GameObject *DinoGameController::GetInactiveObstacle() const {
  for (const engine::Ref<engine::GameObject> &pooled : obstaclePool)
    if (engine::GameObject *go = pooled.get(); go && !go->activeSelf()) return go;
  return nullptr;
}

engine::Routine DinoGameController::MoveObstacle(engine::Ref<engine::GameObject> moving) {
  // Tested again after each frame's wait, since the obstacle may have been hidden or destroyed
  // meanwhile.
  while (moving && moving->activeSelf()) {
    engine::Transform *tr = moving->transform();
    engine::Vec3 at = tr->localPosition();
    at.x -= obstacleSpeed * engine::Time::deltaTime();
    tr->SetLocalPosition(at);
    if (at.x < kObstacleEndX) {
      // Hiding it is what returns it to the pool.
      moving->SetActive(false);
      co_return;
    }
    co_await engine::WaitFrame();
  }
}

// A tween pair rather than a routine: a game over stops the routines, and a jump cut off
// mid-air would leave the dinosaur floating and isJumping set for good.
void DinoGameController::Jump() {
  engine::Transform *dino = dinoTransform.get();
  if (isJumping || !dino) return;
  isJumping = true;
  PlayEpisodeSound(dinoGameAudioSource, jumpSound);
  engine::Sequence jump = engine::tween::NewSequence();
  // The rise is relative but the fall ends at the recorded ground height, so repeated jumps cannot
  // shift the dinosaur. Up and down take 0.4 s each, 0.8 s in all.
  jump.Append(
          engine::tween::LocalMoveY(dino, dino->localPosition().y + kJumpHeight, kJumpHalfSeconds)
              .SetEase(engine::Ease::OutQuad))
      .Append(engine::tween::LocalMoveY(dino, initialPosition.y, kJumpHalfSeconds)
                  .SetEase(engine::Ease::InQuad));
  // Update's IsTweening test and ReplayGame's Kill look tweens up by this transform, so the
  // sequence must be bound to it.
  jump.SetTarget(dino);
}

void DinoGameController::UpdateScore() {
  ++score;
  // With a best of 42, the 43rd point raises both numbers to 43. The new best stays in memory
  // until Gameover stores it.
  if (score >= highScore) {
    highScore = score;
    ShowHighScore();
  }
  SetText(scoreText, RunnerScoreText(score));
  PlayEpisodeSound(dinoGameAudioSource, hurdlePassed);
}

void DinoGameController::Gameover() {
  // Further hits before a replay are ignored, so the sound and the saving happen once per run.
  if (isGameover) return;
  isGameover = true;
  PlayEpisodeSound(dinoGameAudioSource, hitSound);
  SetTextShown(scoreText, false);
  SetTextShown(highScoreText, false);
  SetText(gameoverText, std::to_string(score));
  GamePrefs::Set(PrefKeys::DinoHighScore, highScore);
  // Ends the spawning loop along with the movers, so the GameStart of a replay does not leave two
  // loops running.
  StopAllCoroutines();
  isGameActive = false;
  ShowOrHide(gameoverScreen, true);
}

void DinoGameController::ReplayGame() {
  isGameover = false;
  // Must be set before GameStart, because the spawning routine ends at once when it finds the flag
  // false.
  isGameActive = true;
  ShowOrHide(gameoverScreen, false);
  if (engine::Transform *dino = dinoTransform.get()) {
    // Killed before the reset, or a jump still running would go on moving the dinosaur off its
    // place.
    engine::tween::Kill(dino);
    dino->SetLocalPosition(initialPosition);
  }
  isJumping = false;
  // Frozen obstacles are still active, so hiding them clears the track and frees the whole pool
  // for the new run.
  for (const engine::Ref<engine::GameObject> &pooled : obstaclePool)
    if (engine::GameObject *go = pooled.get()) go->SetActive(false);
  GameStart();
}

void DinoGameController::ExitGame() {
  ShowOrHide(gameoverScreen, false);
  if (Environment_GamerRoom *room = environment_GamerRoom.get()) room->ExitTheGame();
}

void DinoGameController::ShowHighScore() { SetText(highScoreText, RunnerHighScoreText(highScore)); }

} // namespace game
