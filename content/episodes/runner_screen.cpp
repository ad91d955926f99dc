// Index: the world (screen, ground, dinosaur, obstacle) · the canvas (scores, hint, game over)
//
// World units, the runner's root at the world origin: the ground line is kGroundY, the dinosaur
// stands at kDinoX and obstacles enter at kSpawnX, right of the screen.
#include "content/episodes/runner_screen.h"

#include "content/common/ui_kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/episodes/environment_gamer_room.h"
#include "game/episodes/runner/dino_game_controller.h"
#include "game/episodes/runner/environment_gamer_room_dino_script.h"

namespace content::episodes {

namespace runner_screen_parts {

namespace kit = content::kit;

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;
using game::DinoGameController;

constexpr kit::ArtFolder Art{"episodes"};
constexpr engine::Color kInk = engine::Color::FromBytes(83, 83, 83);

// The play area is 1080 pixels wide at 100 pixels to a unit, so its right edge is at 5.4. A cactus
// 0.56 wide placed at 7 has its left side at 6.72, and so comes in from out of sight.
constexpr float kGroundY = -1.9f, kDinoX = -3, kSpawnX = 7;
// Above the card and its figures, which are hidden while the runner is on.
constexpr int kScreenOrder = 30, kGroundOrder = 31, kActorOrder = 32;
// Orders the runner's canvas among canvases; the three orders above are for sprites.
constexpr int kRunnerCanvasOrder = 8;

// `at` is local to `parent`, so parts given to the dinosaur or the obstacle are measured from its
// root on the ground line.
engine::SpriteRenderer *AddSprite(const char *name, Transform *parent, engine::SpritePtr art,
                                  Vec3 at, int order) {
  GameObject *go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto *sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = std::move(art);
  sprite->sortingOrder = order;
  return sprite;
}

// ---- the world

// The legs take turns: a looping two-step that the controller switches on for a run.
engine::AnimatorControllerPtr RunCycle() {
  // Heights of a leg's centre above the ground line. The leg art is 0.34 tall, so at 0.17 its foot
  // touches the ground and at 0.25 it is lifted by 0.08.
  constexpr float kStep = 0.1f, kDown = 0.17f, kUp = 0.25f;
  auto run = std::make_shared<engine::AnimationClip>("Run", true);
  // Tracks find the legs by name, so these names must match the children made in AddDino. The last
  // key, at 0.2 s, equals the first, which lets the loop restart without a jerk.
  run->AddTrack("LegA", engine::AnimProperty::PositionY,
                {{0, kDown}, {kStep, kUp}, {2 * kStep, kDown}});
  // The same keys with up and down swapped, so one leg is down whenever the other is at its
  // highest.
  run->AddTrack("LegB", engine::AnimProperty::PositionY,
                {{0, kUp}, {kStep, kDown}, {2 * kStep, kUp}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Run", run);
  return controller;
}

// The root sits at the feet, and the art and collider hang from it. Moving the returned transform
// carries them all, while the run clip writes only the legs' local heights, so the two motions
// don't disturb each other.
Transform *AddDino(Transform *runner, DinoGameController &game) {
  GameObject *dino = GameObject::Create("Dino", runner);
  dino->transform()->SetLocalPosition({kDinoX, kGroundY, 0});
  AddSprite("Body", dino->transform(), Art("dino", 120, 110), {0, 0.71f, 0}, kActorOrder);
  // Both legs start at the heights of the clip's first keys (A down, B up), so the pose doesn't
  // jump when the run cycle is switched on.
  AddSprite("LegA", dino->transform(), Art("dino_leg", 20, 34), {-0.25f, 0.17f, 0}, kActorOrder);
  AddSprite("LegB", dino->transform(), Art("dino_leg", 20, 34), {0.1f, 0.25f, 0}, kActorOrder);
  auto *run = dino->AddComponent<engine::Animator>(RunCycle());
  run->SetEnabled(false);
  // A little inside the art, so that a near miss is a miss.
  auto *body = dino->AddComponent<engine::BoxCollider2D>();
  body->isTrigger = true;
  // With the offset below, the box covers x -0.25 to 0.35 and y 0.07 to 0.77 from the feet. The
  // cactus's box is 0.7 high, so the root must rise by more than 0.63 to pass over it.
  body->size = {0.6f, 0.7f};
  body->offset = {0.05f, 0.42f};
  dino->AddComponent<game::Environment_GamerRoom_DinoScript>()->gameController = &game;
  return dino->transform();
}

// The cactus's body ends the run; the tall gap just behind it is where a clearing jump scores.
GameObject *AddObstacle(Transform *runner) {
  GameObject *obstacle = GameObject::Create("Obstacle", runner);
  // The tags tell a hit from a score: this one is on the root with the cactus's body, and the
  // child below carries the score tag. Both come from the dinosaur script's own constants, so the
  // two sides can't drift apart.
  obstacle->SetTag(std::string(game::Environment_GamerRoom_DinoScript::kObstacleTag));
  obstacle->transform()->SetLocalPosition({kSpawnX, kGroundY, 0});
  AddSprite("Cactus", obstacle->transform(), Art("cactus", 56, 80), {0, 0.4f, 0}, kActorOrder);
  auto *body = obstacle->AddComponent<engine::BoxCollider2D>();
  body->size = {0.4f, 0.7f};
  body->offset = {0, 0.35f};
  GameObject *gap = GameObject::Create("ScoreGap", obstacle->transform());
  gap->SetTag(std::string(game::Environment_GamerRoom_DinoScript::kScoreTag));
  auto *trigger = gap->AddComponent<engine::BoxCollider2D>();
  trigger->isTrigger = true;
  // The strip spans x 0.8 to 1.0 from the obstacle's root. The dinosaur's box ends at -2.65 and
  // starts at -3.25, so the cactus stops overlapping it with the root at -3.45, just where the
  // strip begins to touch (-3.45 + 0.8 = -2.65). Changing either box or the offset shifts that
  // handover.
  trigger->size = {0.2f, 4};
  // Half the height, so the strip reaches from the ground line to 4 above it and still meets a
  // dinosaur high in a jump.
  trigger->offset = {0.9f, 2};
  obstacle->SetActive(false);
  return obstacle;
}

// ---- the canvas

ui::Text *AddLabel(const char *name, Transform *parent, Vec2 at, Vec2 size, std::string text,
                   int fontSize) {
  return kit::AddText(name, parent, {.anchoredPosition = at, .sizeDelta = size}, std::move(text),
                      fontSize, kInk, true);
}

// `press` is a member function of the controller, bound to `game` by address; the button sits
// under the object that holds that controller.
template <class Press>
void AddButton(const char *name, Transform *parent, Vec2 at, std::string_view art,
               DinoGameController &game, Press press) {
  ui::Image *image = kit::AddImage(name, parent, {.anchoredPosition = at, .sizeDelta = {200, 200}},
                                   Art(art, 200, 200), true);
  auto *button = image->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(&game, press);
}

// Builds the panel with the final score and the two buttons, and hands the controller the score
// text and the panel itself. Positions inside are relative to the panel: buttons 200 wide at -170
// and 170 leave 140 between them.
void AddGameOverScreen(Transform *canvas, DinoGameController &game) {
  ui::Image *panel = kit::AddImage("RunnerGameOver", canvas,
                                   {.anchoredPosition = {0, 200}, .sizeDelta = {800, 620}},
                                   Art("runner_panel", 800, 620), true);
  Transform *tr = panel->transform();
  AddLabel("GameOverTitle", tr, {0, 200}, {700, 100}, "G A M E   O V E R", 64);
  game.gameoverText = AddLabel("RunnerFinalScore", tr, {0, 35}, {600, 140}, "0", 96);
  AddButton("RunnerReplayButton", tr, {-170, -170}, "runner_replay", game,
            &DinoGameController::ReplayGame);
  AddButton("RunnerExitButton", tr, {170, -170}, "runner_exit", game,
            &DinoGameController::ExitGame);
  panel->gameObject()->SetActive(false);
  game.gameoverScreen = panel->gameObject();
}

// The canvas hangs under the runner, so switching the runner off hides the scores, hint and
// game-over panel with it.
void AddCanvas(Transform *runner, DinoGameController &game) {
  GameObject *canvas = ui::CreateCanvas("RunnerCanvas", {.sortingOrder = kRunnerCanvasOrder});
  canvas->transform()->SetParent(runner, false);
  Transform *tr = canvas->transform();
  // The two score labels share a row: this one spans x -390 to 30 and the current score 60 to 440,
  // so widening either can make them overlap.
  game.highScoreText = AddLabel("RunnerHighScore", tr, {-180, 620}, {420, 80}, "", 52);
  game.scoreText = AddLabel("RunnerScore", tr, {250, 620}, {380, 80}, "", 52);
  game.scoreText->gameObject()->SetActive(false);
  // Where a script taps to jump; any press on the screen jumps.
  ui::CreateUiObject("RunnerJumpArea", tr,
                     {.anchoredPosition = {0, -250}, .sizeDelta = {1000, 900}});

  // An unsized holder for the hand and its text, whose positions add to its own: the text at 300
  // lands on x 0, the middle.
  GameObject *hint = ui::CreateUiObject("RunnerHint", tr, {.anchoredPosition = {-300, 120}});
  // The hand is shared art from the gameplay folder, so it is looked up by full path instead of
  // through `Art`, which is set to the episodes folder.
  kit::AddImage("Hand", hint->transform(), {.anchoredPosition = {60, -80}, .sizeDelta = {130, 162}},
                engine::SpriteLibrary::Current().GetSized("gameplay/pointing_hand", 130, 162));
  AddLabel("TapToJump", hint->transform(), {300, 60}, {500, 80}, "Tap to jump!", 52);
  hint->SetActive(false);
  // The controller gets the holder, so one switch shows or hides the hand and the words together.
  game.handPointer = hint;
  AddGameOverScreen(tr, game);
}

} // namespace runner_screen_parts

game::DinoGameController *AddRunnerScreen(engine::Transform *parent,
                                          game::Environment_GamerRoom &room) {
  using namespace runner_screen_parts;
  // No position is set here, so the constants hold as world units only while `parent` leaves this
  // root at the world origin.
  GameObject *runner = GameObject::Create("DinoGame", parent);
  AddSprite("RunnerScreen", runner->transform(), Art("runner_bg", 1080, 1920), {}, kScreenOrder);
  // The strip is 0.6 tall and placed by its centre; 0.3 lower puts its top edge on the ground
  // line, under the feet.
  AddSprite("Ground", runner->transform(), Art("runner_ground", 1020, 60), {0, kGroundY - 0.3f, 0},
            kGroundOrder);
  // Made before the dinosaur and the canvas, because both keep its address: the dinosaur's script
  // as its controller, the buttons as their listener.
  auto *game = runner->AddComponent<DinoGameController>();
  // One source with no clip of its own serves the runner; the three sounds are kept in separate
  // fields.
  game->dinoGameAudioSource = runner->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
      .clip = nullptr, .volume = 1, .loop = false, .mute = false, .playOnAwake = false});
  game->jumpSound = engine::AudioClip::Find("sfx/dinoJump");
  game->hitSound = engine::AudioClip::Find("sfx/dinoHit");
  game->hurdlePassed = engine::AudioClip::Find("sfx/hurdlePassed");
  game->environment_GamerRoom = &room;
  game->dinoTransform = AddDino(runner->transform(), *game);
  game->obstacle = AddObstacle(runner->transform());
  // A bare marker at the same place as the obstacle original; both use kSpawnX and kGroundY, so
  // they move together.
  game->obstacleSpawnPoint =
      GameObject::Create("ObstacleSpawnPoint", runner->transform())->transform();
  game->obstacleSpawnPoint->SetLocalPosition({kSpawnX, kGroundY, 0});
  AddCanvas(runner->transform(), *game);
  runner->SetActive(false);
  return game;
}

} // namespace content::episodes
