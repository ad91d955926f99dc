// The date's second half: her porch, the ice-cream shop with its two cones, the riding meadow
// with the horse that gallops for the ride, and the fair's swinging cart. The places after the
// porch wait switched off where the card comes to rest.
//
// Index: the places · the episode
#include "content/episodes/episode_kit.h"
#include "content/episodes/paired_episodes.h"
#include "content/episodes/paired_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "game/episodes/environment_date_night_two.h"

#include <memory>

namespace content::episodes {

namespace {

namespace kit = episode_kit;
using engine::Transform;
using game::DialogueAction;
using game::Environment_DateNight_Two;

using kit::kFeetY;
using kit::kFrontOrder;
using kit::kSlotScale;

// ---- the places

void AddIceCreamShop(Environment_DateNight_Two &episode, engine::GameObject &root, float cardY) {
  // The card hangs under the root, not under the street card, so it does not move when that one
  // does; x 0 is the resting place.
  Transform *shop =
      kit::AddSecondCard(root, "Environment_IceCream_2", "ice_cream_shop", {0, cardY, 0});
  episode.Environment_IceCream_2 = shop->gameObject();
  episode.ashlayCharacterIceCreamTargetPos =
      kit::AddTarget(shop, "GirlIceCreamSpot", {2.3f, kFeetY, 0}, kSlotScale);
  episode.jonCharacterIceCreamTargetPos =
      kit::AddTarget(shop, "BoyIceCreamSpot", {-2.3f, kFeetY, 0}, kSlotScale);
  // The cones wait on the counter between them; each jumps into a hand.
  const auto cone = [shop](const char *name, float x, engine::Color flavour) {
    // Both cones share one picture and differ only in the colour set on it, so a new flavour needs
    // no new art.
    engine::SpriteRenderer *art = kit::AddFigure(
        shop, {.name = name, .art = "ice_cream", .size = {100, 184}, .at = {x, 0.35f, 0}});
    // Replaces AddFigure's default order 3 with 30, which puts the cone in front of the dolls (20)
    // when it reaches a hand.
    art->sortingOrder = kit::kFrontOrder;
    art->SetColor(flavour);
    return art->transform();
  };
  episode.girlIceCream = cone("IceCream_Girl", 0.7f, engine::Color::White());
  episode.boyIceCream = cone("IceCream_Boy", -0.7f, engine::Color::FromBytes(214, 240, 255));
  // Each hand lies between its cone and its owner's spot: for the girl the cone is at x 0.7, the
  // hand at 1.45 and she stands at 2.3; the boy's side mirrors this.
  episode.girlIceCreamHandTr = kit::AddTarget(shop, "GirlHand", {1.45f, -1.0f, 0});
  episode.boyIceCreamHandTr = kit::AddTarget(shop, "BoyHand", {-1.45f, -1.0f, 0});
  episode.HandIndicator = kit::AddHandHint(shop, "IceCreamHint", {0, 0, 0});
}

// The gallop: the horse bobs and rocks a little, over and over.
engine::AnimatorControllerPtr Gallop() {
  // One round takes 0.5 s. In both tracks the last key equals the first, so the clip repeats
  // without a jump.
  auto gallop = std::make_shared<engine::AnimationClip>("Gallop", true);
  // The keys are places, not offsets: -1.9 is the y AddMeadow gives the horse, so moving the horse
  // there means changing these keys too. The middle key lifts it by 0.4 units.
  gallop->AddTrack("", engine::AnimProperty::PositionY,
                   {{0, -1.9f}, {0.25f, -1.5f}, {0.5f, -1.9f}});
  // The rock peaks together with the bob, at 0.25 s, swinging from -2 to 2 and back.
  gallop->AddTrack("", engine::AnimProperty::RotationZ, {{0, -2}, {0.25f, 2}, {0.5f, -2}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Gallop", gallop);
  return controller;
}

void AddMeadow(Environment_DateNight_Two &episode, engine::GameObject &root, float cardY) {
  Transform *meadow =
      kit::AddSecondCard(root, "Environment_HorseRiding_3", "horse_meadow", {0, cardY, 0});
  episode.Environment_HorseRiding_3 = meadow->gameObject();
  engine::SpriteRenderer *horse = kit::AddFigure(
      meadow, {.name = "Horse", .art = "horse", .size = {640, 440}, .at = {0, -1.9f, 0}});
  horse->sortingOrder = kit::kPropOrder;
  auto *gallop = horse->gameObject()->AddComponent<engine::Animator>(Gallop());
  // Off from the start, so the horse stands still at its own y until the episode, which gets the
  // animator on the next line, switches it on.
  gallop->SetEnabled(false);
  episode.horseRidingAnimator = gallop;
  // The saddle: she sits in front, he behind her.
  episode.ashlyHorseTargetPos =
      kit::AddTarget(horse->transform(), "GirlSaddle", {0.5f, 2.2f, 0}, kSlotScale);
  // Both saddles are children of the horse, so they bob and rock with it. Their y counts from the
  // horse's centre: -1.9 + 2.2 puts them at 0.3 on the meadow card.
  episode.jonHorseTargetPos =
      kit::AddTarget(horse->transform(), "BoySaddle", {-0.7f, 2.2f, 0}, kSlotScale);
  // These two hang from the meadow instead, so the gallop does not move them. The horse is 640
  // pixels wide, 6.4 units, so x 3.2 and -3.2 are the two ends of its picture.
  episode.ashlyAfterRidingTargetPos =
      kit::AddTarget(meadow, "GirlAfterRiding", {3.2f, kFeetY, 0}, kSlotScale);
  episode.jonAfterRidingTargetPos =
      kit::AddTarget(meadow, "BoyAfterRiding", {-3.2f, kFeetY, 0}, kSlotScale);
}

void AddCartSwing(Environment_DateNight_Two &episode, engine::GameObject &root, float cardY) {
  Transform *fair =
      kit::AddSecondCard(root, "Environment_CartSwing_4", "cart_swing", {0, cardY, 0});
  episode.Environment_CartSwing_4 = fair->gameObject();
  // Seated in the cart: its front is drawn over them, so only their upper halves show.
  episode.ashlyCartSwingTargetPos =
      kit::AddTarget(fair, "GirlCartSeat", {0.9f, -0.1f, 0}, kSlotScale);
  episode.jonCartSwingTargetPos =
      kit::AddTarget(fair, "BoyCartSeat", {-0.9f, -0.1f, 0}, kSlotScale);
  // Order 30 beats the dolls' 20. The front is 2.6 units high around y -1.9, so it covers y -3.2
  // to -0.6, while the seats' origins are at -0.1; a change to either height shows more or less of
  // the pair.
  kit::AddFigure(fair, {.name = "CartFront",
                        .art = "cart_front",
                        .size = {500, 260},
                        .at = {0, -1.9f, 0},
                        .order = kit::kFrontOrder});
}

} // namespace

// ---- the episode

void RegisterDateNightTwo(engine::Assets &assets) {
  kit::RegisterEpisode<Environment_DateNight_Two>(
      assets, "Episodes/DateNight_Two", "Environment_DateNight_Two", "date_street_card",
      [](Environment_DateNight_Two &episode, engine::GameObject &root, engine::Transform *card) {
        episode.ashlyCharacterTr = kit::AddGirlSlot(card, 2.2f);
        // The other places take their height from the street card, so the scene does not shift up
        // or down when the story moves from one to the next.
        const float cardY = card->localPosition().y;
        AddIceCreamShop(episode, root, cardY);
        AddMeadow(episode, root, cardY);
        AddCartSwing(episode, root, cardY);

        // The bubbles drive the story: the opening talk ends in GoToIceCreamShop, the shop's talk
        // in EnableIceCreamClick, and the talk after the ride in GoToCartSwing. The returned
        // canvas is shared by the two later talks.
        Transform *canvas = kit::AddTalks(
            episode, root, "datenight_two",
            {DialogueAction::Call(&episode, &Environment_DateNight_Two::GoToIceCreamShop)});
        // AddTalks hands back only the canvas, so the lines are read here for the later groups.
        // The group names below have to match those in the episode's lines file.
        const kit::EpisodeLines lines = kit::ReadEpisodeLines("datenight_two");
        episode.environment2_popUpDialogues = kit::AddStepTalks(
            canvas, lines, "IceCreamTalks",
            {DialogueAction::Call(&episode, &Environment_DateNight_Two::EnableIceCreamClick)});
        episode.Environment_HorseRiding_3_popUpDialogues = kit::AddStepTalks(
            canvas, lines, "AfterRidingTalks",
            {DialogueAction::Call(&episode, &Environment_DateNight_Two::GoToCartSwing)});
        episode.fadeScreenPanel = kit::AddNightFade(root);
      });
}

} // namespace content::episodes
