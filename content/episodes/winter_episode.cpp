// The ice rink at night: snowy hills, fairy lights and an oval of ice with a round of marks the
// doll skates through (each shows as she passes it).
#include "content/episodes/episode_kit.h"
#include "content/episodes/scripted_episodes.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_winter.h"

#include <array>

namespace content::episodes {

namespace {
namespace kit = content::episode_kit;
using game::DialogueAction;
using game::Environment_Winter;

// A round of the rink from where she stands, ending near it (card units); she glides 0.9
// above each, so the marks lie at her skates.
constexpr std::array<engine::Vec3, 5> kMarks{
    {{0.2f, -3.4f, 0}, {2.6f, -2.7f, 0}, {1.0f, -2.0f, 0}, {-1.6f, -2.2f, 0}, {-2.4f, -3.2f, 0}}};

void BuildWinter(engine::GameObject &root) {
  auto *winter = kit::AddEpisode<Environment_Winter>(root, "Environment_Winter");
  engine::Transform *card = kit::AddCard(*winter, root, "rink_card");
  kit::AddFigure(card, {.name = "Friend", .art = "friend", .at = {3.4f, -1.2f, 0}});
  for (const engine::Vec3 &at : kMarks)
    winter->SkatingPointsList.emplace_back(kit::AddFigure(card, {.name = "SkateMark",
                                                                 .art = "skate_mark",
                                                                 .size = {160, 100},
                                                                 .at = at,
                                                                 .order = kit::kPropOrder,
                                                                 .active = false})
                                               ->transform());

  const kit::EpisodeLines lines = kit::ReadEpisodeLines("winter");
  engine::Transform *canvas = kit::AddBubbleCanvas(root);
  // The skating starts by itself: the first lines lead to nothing.
  winter->PopUpTalksObject =
      kit::AddBubbleGroup(canvas, lines.voice, lines.Group("PopUpTalks"), {});
  winter->secondPopUp = kit::AddBubbleGroup(
      canvas, lines.voice, lines.Group("SecondPopUp"),
      {DialogueAction::Call(winter, &game::EnvironmentBaseClass::EnvironmentTasksCompleted)});
}
} // namespace

void RegisterWinter(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/Winter", BuildWinter);
}

} // namespace content::episodes
