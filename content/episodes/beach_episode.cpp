// The beach: the doll's chair on the sand, a coconut on a side table, a friend by the sea and a
// swim ring on the sand. The rising sea covers the sand when the ring goes in.
#include "content/episodes/episode_kit.h"
#include "content/episodes/scripted_episodes.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_beach.h"

namespace content::episodes {

namespace {
namespace kit = content::episode_kit;
using game::DialogueAction;
using game::Environment_Beach;

// Over the doll (20) and the chair arm (30): the drink in her hand, the sea that rises over the
// sand (and her legs), and the ring around her.
constexpr int kDrinkOrder = 31, kWaterOrder = 32, kRingOrder = 33;

void BuildBeach(engine::GameObject &root) {
  auto *beach = kit::AddEpisode<Environment_Beach>(root, "Environment_Beach");
  engine::Transform *card = kit::AddCard(*beach, root, "beach_card");
  kit::AddFigure(card, {.name = "Friend", .art = "friend", .at = {3.6f, -1.3f, 0}});

  beach->chairArmFrontLayer = kit::AddFigure(card, {.name = "ChairArm",
                                                    .art = "beach_chair_arm",
                                                    .size = {360, 160},
                                                    .at = {-2.2f, -2.1f, 0},
                                                    .order = kit::kFrontOrder})
                                  ->gameObject();
  beach->drinkObjTr = kit::AddFigure(card, {.name = "Drink",
                                            .art = "coconut",
                                            .size = {120, 150},
                                            .at = {-0.15f, -2.4f, 0},
                                            .order = kDrinkOrder,
                                            .active = false})
                          ->transform();
  beach->drinkObjHandIndicator = kit::AddHandHint(card, "DrinkHint", {0.3f, -3.5f, 0});
  // By her chin, on her side of the chair.
  beach->drinkTargetTr = kit::AddTarget(card, "DrinkTarget", {-1.7f, 0.1f, 0});

  beach->waterLayer = kit::AddFigure(card, {.name = "Water",
                                            .art = "beach_water",
                                            .size = {1080, 460},
                                            .at = {0, -3.1f, 0},
                                            .order = kWaterOrder})
                          ->gameObject();
  engine::Transform *ring = kit::AddFigure(card, {.name = "SwimRing",
                                                  .art = "swim_ring",
                                                  .size = {300, 140},
                                                  .at = {2.2f, -4.4f, 0},
                                                  .order = kRingOrder})
                                ->transform();
  beach->floatingTubeObj = ring;
  beach->floatingTubeObjTargetTr = kit::AddTarget(card, "SwimRingTarget", {0.4f, -1.4f, 0});
  // She sits in the ring, her waist at its hole.
  beach->characterTargetInWater = kit::AddDollSlot(ring, "DollInRing", {0, 0.7f, 0});

  const kit::EpisodeLines lines = kit::ReadEpisodeLines("beach");
  engine::Transform *canvas = kit::AddBubbleCanvas(root);
  beach->PopUpTalksObject =
      kit::AddBubbleGroup(canvas, lines.voice, lines.Group("PopUpTalks"),
                          {DialogueAction::Call(beach, &Environment_Beach::StartDrinking)});
  beach->secondPopUpTr =
      kit::AddBubbleGroup(canvas, lines.voice, lines.Group("SecondPopUp"),
                          {DialogueAction::Call(beach, &Environment_Beach::MoveTubeDown)});
}
} // namespace

void RegisterBeach(engine::Assets &assets) {
  assets.RegisterTemplate("Episodes/Beach", BuildBeach);
}

} // namespace content::episodes
