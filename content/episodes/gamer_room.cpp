// Index: the card (room, friend, computer, decorations) · the fade · registering
//
// The card sits under a holder where it stands once slid in, so that the zoom out brings it
// back to its local origin. The computer's screen is the press that starts the runner; the
// zoom target is the card's scale and place that fill the play area with that screen.
#include "content/episodes/gamer_room.h"

#include "content/common/ui_kit.h"
#include "content/episodes/episode_kit.h"
#include "content/episodes/episode_parts.h"
#include "content/episodes/runner_screen.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/episodes/environment_gamer_room.h"
#include "game/episodes/runner/dino_game_controller.h"
#include "game/shell/collider_click_script.h"

namespace content::episodes {

namespace gamer_room_parts {

namespace kit = content::kit;

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using game::DialogueAction;
using game::Environment_GamerRoom;
namespace ek = content::episode_kit;

constexpr float kCardY = 1.5f;
constexpr Vec3 kComputerAt{2.9f, 0.75f, 0};
constexpr Vec3 kScreenOnComputer{0, 0.42f, 0};
constexpr float kScreenWidth = 2.74f, kScreenHeight = 1.75f;
constexpr int kFadeCanvasOrder = 9;

// The card's place and scale under its holder that put the computer's screen, filling the play
// area's width, at the middle of the play area (world origin).
void AddZoomTarget(Environment_GamerRoom &room, Transform *holder) {
  constexpr float scale = 10.8f / kScreenWidth;
  const Vec3 screen = kComputerAt + kScreenOnComputer;
  room.gameComputerZoomTr = ek::AddTarget(
      holder, "GameComputerZoom", {-scale * screen.x, -kCardY - scale * screen.y, 0}, scale);
}

// The screen takes presses only once the friend's lines have played: its press area is switched
// on with the hint, so that the runner never opens under a line still playing.
GameObject *AddComputer(Environment_GamerRoom &room, Transform *card, GameObject *hint) {
  engine::SpriteRenderer *computer = ek::AddFigure(card, {.name = "GameComputer",
                                                          .art = "game_computer",
                                                          .size = {320, 305},
                                                          .at = kComputerAt,
                                                          .order = ek::kPropOrder});
  engine::SpriteRenderer *screen =
      ek::AddFigure(computer->transform(), {.name = "ComputerScreen",
                                            .art = "pc_screen",
                                            .size = {274, 175},
                                            .at = kScreenOnComputer,
                                            .order = ek::kFigureOrder});
  room.gameoverScreen = screen->gameObject();
  GameObject *area = GameObject::Create("ComputerScreenPress", screen->transform());
  area->AddComponent<engine::BoxCollider2D>()->size = {kScreenWidth, kScreenHeight};
  auto *press = area->AddComponent<game::ColliderClickScript>();
  press->sprite = screen;
  press->isGameoverPcScreen = true;
  press->onButtonClick = [episode = engine::Ref<Environment_GamerRoom>(&room),
                          pointer = engine::Ref<GameObject>(hint)] {
    if (GameObject *shown = pointer.get()) shown->SetActive(false);
    if (Environment_GamerRoom *target = episode.get()) target->StartPlayingGame();
  };
  area->SetActive(false);
  return area;
}

void AddFade(Environment_GamerRoom &room, GameObject &root) {
  GameObject *canvas =
      engine::ui::CreateCanvas("GamerRoomFade", {.sortingOrder = kFadeCanvasOrder});
  canvas->transform()->SetParent(root.transform(), false);
  engine::ui::Image *layer =
      kit::AddImage("FadingLayer", canvas->transform(), kit::kStretch, nullptr);
  layer->SetColor(engine::Color::FromBytes(20, 16, 40).WithAlpha(0));
  room.fadingLayer = layer;
}

void BuildGamerRoom(GameObject &root) {
  root.SetName("Environment_GamerRoom");
  auto *room = root.AddComponent<Environment_GamerRoom>();
  Transform *card = ek::AddCard(*room, root, "gamer_room_card");
  Transform *holder = ek::AddTarget(root.transform(), "CardHolder", {0, kCardY, 0});
  const Vec3 waiting = card->localPosition();
  card->SetParent(holder, false);
  card->SetLocalPosition({waiting.x, 0, 0});
  AddZoomTarget(*room, holder);

  ek::AddFigure(card, {.name = "Friend", .art = "gamer_friend", .at = {0.6f, -1.3f, 0}});
  AddDecoration(card, {.name = "Trophy",
                       .art = "trophy",
                       .size = {120, 150},
                       .at = {3.2f, 2.35f, 0},
                       .order = ek::kPropOrder});
  AddDecoration(card, {.name = "GamePad",
                       .art = "game_controller",
                       .size = {180, 112},
                       .at = {-0.4f, -4.3f, 0},
                       .order = ek::kFrontOrder});
  GameObject *hint = ek::AddHandHint(card, "ComputerHint", kComputerAt + Vec3{0.4f, -0.2f, 0});
  GameObject *screenPress = AddComputer(*room, card, hint);

  Transform *canvas = ek::AddBubbleCanvas(root);
  const ek::EpisodeLines lines = ek::ReadEpisodeLines("gamer_room");
  GameObject *talks = ek::AddBubbleGroup(canvas, lines.voice, lines.Group("PopUpTalks"), {});
  // The last line leaves the screen free (the runner takes it) and points at the computer.
  SetGroupEnd(*talks, {DialogueAction::Hide(talks), DialogueAction::Show(hint),
                       DialogueAction::Show(screenPress)});
  room->PopUpTalksObject = talks;

  room->dinoGameEnvironmentBg = AddRunnerScreen(root.transform(), *room)->gameObject();
  AddFade(*room, root);
}

} // namespace gamer_room_parts

void RegisterGamerRoom(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/GamerRoom", gamer_room_parts::BuildGamerRoom);
}

} // namespace content::episodes
