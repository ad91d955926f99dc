// The sleepover: the hall at night, where Sofi comes in at the front door in her pyjamas, and the
// bedroom with a pillow fort, shown after a fade.
#include "content/episodes/episode_kit.h"
#include "content/episodes/scripted_episodes.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_pajama_party.h"

namespace content::episodes {

namespace {
namespace kit = content::episode_kit;
using game::DialogueAction;
using game::Environment_PajamaParty;

constexpr engine::Vec3 kSofiSpot{2.0f, -1.3f, 0};

void BuildPajamaParty(engine::GameObject &root) {
  auto *party = kit::AddEpisode<Environment_PajamaParty>(root, "Environment_PajamaParty");
  engine::Transform *hall = kit::AddCard(*party, root, "pajama_hall_card");
  // She comes in at the door on the right and walks to her spot.
  engine::Transform *spot = kit::AddTarget(hall, "SofiSpot", kSofiSpot);
  party->friendSofiTr =
      kit::AddFigure(spot,
                     {.name = "Sofi", .art = "sofi_pajama", .at = {6.6f, 0, 0}, .active = false})
          ->transform();

  engine::Transform *bedroom =
      kit::AddSecondCard(root, "Bedroom", "pajama_bedroom_card", {0, kit::kCardY, 0});
  bedroom->gameObject()->SetActive(false);
  party->SecondEnvironmentCardTr = bedroom;
  party->SecondEnvironmentCharacterTargetTr =
      kit::AddDollSlot(bedroom, "BedroomSlot", {-2.2f, -1.4f, 0});
  kit::AddFigure(bedroom, {.name = "SofiInBedroom", .art = "sofi_pajama", .at = kSofiSpot});
  party->fadeScreen = kit::AddFadeScreen(root, "FadeScreen");

  const kit::EpisodeLines lines = kit::ReadEpisodeLines("pajamaparty");
  engine::Transform *canvas = kit::AddBubbleCanvas(root);
  party->PopUpTalksObject = kit::AddBubbleGroup(
      canvas, lines.voice, lines.Group("PopUpTalks"),
      {DialogueAction::Call(party, &Environment_PajamaParty::ShowNextEnvironment)});
  party->secondEnvironment_PopUpsTr = kit::AddBubbleGroup(
      canvas, lines.voice, lines.Group("BedroomPopUp"),
      {DialogueAction::Call(party, &game::EnvironmentBaseClass::EnvironmentTasksCompleted)});
}
} // namespace

void RegisterPajamaParty(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/PajamaParty", BuildPajamaParty);
}

} // namespace content::episodes
