// The sports track: the doll and her friend Sofi at the start line of a red running track.
#include "content/episodes/episode_kit.h"
#include "content/episodes/scripted_episodes.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_sports_wear.h"

namespace content::episodes {

namespace {
namespace kit = content::episode_kit;
using game::DialogueAction;
using game::Environment_SportsWear;

void BuildSportsWear(engine::GameObject &root) {
  auto *sports = kit::AddEpisode<Environment_SportsWear>(root, "Environment_SportsWear");
  engine::Transform *card = kit::AddCard(*sports, root, "track_card");
  // She runs from her spot and back to it: the spot holds her at its origin.
  engine::Transform *spot = kit::AddTarget(card, "SofiSpot", {2.4f, -1.3f, 0});
  sports->friendSofiTr = kit::AddFigure(spot, {.name = "Sofi", .art = "sofi_sporty"})->transform();

  const kit::EpisodeLines lines = kit::ReadEpisodeLines("sportswear");
  engine::Transform *canvas = kit::AddBubbleCanvas(root);
  sports->PopUpTalksObject =
      kit::AddBubbleGroup(canvas, lines.voice, lines.Group("PopUpTalks"),
                          {DialogueAction::Call(sports, &Environment_SportsWear::StartRunning)});
  sports->secondConversation_PopUpTr = kit::AddBubbleGroup(
      canvas, lines.voice, lines.Group("SecondConversation"),
      {DialogueAction::Call(sports, &game::EnvironmentBaseClass::EnvironmentTasksCompleted)});
}
} // namespace

void RegisterSportsWear(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/SportsWear", BuildSportsWear);
}

} // namespace content::episodes
