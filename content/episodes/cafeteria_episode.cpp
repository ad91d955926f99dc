// The café: outside, a glass door that rolls up and a waiter with a tray; inside, waiting right
// of the screen until the scene scrolls there, a table by the window.
#include "content/episodes/episode_kit.h"
#include "content/episodes/scripted_episodes.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_cafeteria.h"

namespace content::episodes {

namespace {
namespace kit = content::episode_kit;
using game::DialogueAction;
using game::Environment_Cafeteria;

constexpr int kTrayOrder = 31; // in her hands, over the doll
constexpr float kInsideStartX = 15;

void BuildCafeteria(engine::GameObject &root) {
  auto *cafe = kit::AddEpisode<Environment_Cafeteria>(root, "Environment_Cafeteria");
  engine::Transform *outside = kit::AddCard(*cafe, root, "cafe_outside_card");
  cafe->currenEnvironment = outside;
  // The door rolls up: it hangs from the top of its frame and shrinks towards it.
  engine::Transform *door = kit::AddTarget(outside, "GlassDoor", {0, 1.24f, 0});
  kit::AddFigure(door, {.name = "Glass",
                        .art = "glass_door",
                        .size = {208, 404},
                        .at = {0, -2.02f, 0},
                        .order = kit::kPropOrder});
  cafe->glassDoor = door;
  kit::AddFigure(outside, {.name = "Waiter", .art = "waiter", .at = {2.6f, -1.3f, 0}});
  cafe->trayObjectTr = kit::AddFigure(outside, {.name = "Tray",
                                                .art = "tray",
                                                .size = {200, 130},
                                                .at = {2.6f, -1.0f, 0},
                                                .order = kTrayOrder})
                           ->transform();
  cafe->trayPosInCharHands = kit::AddTarget(outside, "TrayInHands", {-1.7f, -1.1f, 0});

  engine::Transform *inside =
      kit::AddSecondCard(root, "CafeInside", "cafe_inside_card", {kInsideStartX, kit::kCardY, 0});
  cafe->nextEnvironment = inside;
  cafe->nextEnvironment_CharacterPosTr = kit::AddDollSlot(inside, "TableSeat", {-2.6f, -1.4f, 0});
  cafe->nextEnvironment_TrayTargetTr = kit::AddTarget(inside, "TableTop", {1.0f, -1.0f, 0});

  const kit::EpisodeLines lines = kit::ReadEpisodeLines("cafeteria");
  engine::Transform *canvas = kit::AddBubbleCanvas(root);
  engine::GameObject *counter = kit::AddBubbleGroup(
      canvas, lines.voice, lines.Group("CounterPopUp"),
      {DialogueAction::Call(cafe, &Environment_Cafeteria::MoveTrayToTheCharacter)});
  cafe->PopUpTalksObject =
      kit::AddBubbleGroup(canvas, lines.voice, lines.Group("PopUpTalks"),
                          {DialogueAction::Call(cafe, &Environment_Cafeteria::OpenGlassDoor),
                           DialogueAction::Show(counter)});
  cafe->nextEnvironment_PopUpCanvas = kit::AddBubbleGroup(
      canvas, lines.voice, lines.Group("TablePopUp"),
      {DialogueAction::Call(cafe, &game::EnvironmentBaseClass::EnvironmentTasksCompleted)});
}
} // namespace

void RegisterCafeteria(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/Cafeteria", BuildCafeteria);
}

} // namespace content::episodes
