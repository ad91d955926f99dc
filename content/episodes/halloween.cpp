// Index: the door and its animations · the knocking · the card · registering
//
// The story: the first lines end with the doll's fist knocking; the knocking's events open the
// door and bring up "Trick or treat!", whose list points at the door; the press on it reveals the
// skeleton, and the last lines end the episode.
#include "content/episodes/halloween.h"

#include "content/episodes/episode_kit.h"
#include "content/episodes/episode_parts.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/episodes/environment_halloween.h"
#include "game/episodes/knocking_script_halloween.h"

#include <memory>

namespace content::episodes {

namespace halloween_parts {

using engine::AnimProperty;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using game::DialogueAction;
using game::Environment_Halloween;
namespace ek = content::episode_kit;

// The doorway in the card's art, and the door hinged at its left edge.
constexpr Vec3 kDoorwayAt{0, -0.8f, 0};
constexpr float kDoorHalfWidth = 1, kOpenWidth = 0.15f;
// The door is scaled about its middle, so it must also move left to look hinged. Open, its middle
// is at -1 + 0.15 = -0.85 and its half width is 0.15, which leaves the left edge at -0.85 - 0.15 =
// -1, the same as when closed. Change the width only through these constants, or the hinge drifts.
constexpr float kOpenX = -kDoorHalfWidth + kOpenWidth * kDoorHalfWidth;

// The source has no clip of its own and stays silent when its object appears; the clips are held
// in separate fields next to it.
engine::AudioSource *AddQuietSource(GameObject &go) {
  return go.AddComponent<engine::AudioSource>(engine::AudioSourceDef{
      .clip = nullptr, .volume = 1, .loop = false, .mute = false, .playOnAwake = false});
}

// ---- the door and its animations

// "Open" swings the door to its hinge; "RevealTrick" pops the skeleton up in the doorway, and
// then it dances on.
engine::AnimatorControllerPtr DoorAnimations() {
  // Tracks find their objects by name, so "HalloweenDoor" and "Skeleton" must match the figures
  // made in AddDoorway.
  auto open = std::make_shared<engine::AnimationClip>("Open");
  // Scale and place share the key times 0 and 0.8, which holds the hinge edge still during the
  // whole swing: halfway, scale 0.575 and x -0.425 still give -1. The skeleton's single key keeps
  // it hidden meanwhile.
  open->AddTrack("HalloweenDoor", AnimProperty::ScaleX, {{0, 1}, {0.8f, kOpenWidth}})
      .AddTrack("HalloweenDoor", AnimProperty::PositionX, {{0, 0}, {0.8f, kOpenX}})
      .AddTrack("Skeleton", AnimProperty::Active, {{0, 0}});
  auto reveal = std::make_shared<engine::AnimationClip>("RevealTrick");
  // The single door keys hold the open pose, so the reveal looks right even if it is triggered
  // before "Open" has run to its end. The skeleton stretches from 0.2 past full height to 1.15 and
  // settles at 1. Its place moves along to keep the feet nearly still: with a half height of 1.45,
  // they are at about -1.49, -1.57 and -1.45.
  reveal->AddTrack("HalloweenDoor", AnimProperty::ScaleX, {{0, kOpenWidth}})
      .AddTrack("HalloweenDoor", AnimProperty::PositionX, {{0, kOpenX}})
      .AddTrack("Skeleton", AnimProperty::Active, {{0, 1}})
      .AddTrack("Skeleton", AnimProperty::ScaleY, {{0, 0.2f}, {0.35f, 1.15f}, {0.6f, 1}})
      .AddTrack("Skeleton", AnimProperty::PositionY, {{0, -1.2f}, {0.35f, 0.1f}, {0.6f, 0}});
  // Made to repeat: the first and last keys are both -8 degrees, so each 0.6 second round joins
  // the next without a jump.
  auto dance = std::make_shared<engine::AnimationClip>("SkeletonDance", true);
  dance->AddTrack("Skeleton", AnimProperty::RotationZ, {{0, -8}, {0.3f, 8}, {0.6f, -8}});
  auto controller = std::make_shared<engine::AnimatorController>();
  // The trigger can start the reveal from any state, and the dance follows by itself when the
  // reveal ends. No transition leads back to "Open".
  controller->AddState("Open", open)
      .AddState("RevealTrick", reveal)
      .AddState("SkeletonDance", dance)
      .AddTransition(engine::AnimatorController::kAnyState, "RevealTrick",
                     std::string(Environment_Halloween::kRevealTrigger))
      .AddExitTransition("RevealTrick", "SkeletonDance");
  return controller;
}

// The skeleton and the door are children of one doorway object, so the clips' positions are
// offsets from the doorway and 0 means its middle. Moving the doorway needs no change to the
// clips.
Transform *AddDoorway(Environment_Halloween &episode, Transform *card) {
  GameObject *doorway = GameObject::Create("Doorway", card);
  doorway->transform()->SetLocalPosition(kDoorwayAt);
  ek::AddFigure(doorway->transform(), {.name = "Skeleton",
                                       .art = "skeleton",
                                       .size = {170, 290},
                                       .order = ek::kPropOrder,
                                       .active = false});
  ek::AddFigure(doorway->transform(),
                {.name = "HalloweenDoor", .art = "halloween_door", .size = {200, 360}});
  auto *animator = doorway->AddComponent<engine::Animator>(DoorAnimations());
  // Left off so that the door stays shut while the first lines and the knocking play; the episode
  // keeps the animator to start it later.
  animator->SetEnabled(false);
  episode.doorAnimator = animator;
  return doorway->transform();
}

// ---- the knocking

// Three knocks, then the door opens; the fist leaves once it has.
engine::AnimatorControllerPtr KnockAnimation() {
  // The rest value repeats the x at which AddKnocker places the fist; change both together, or the
  // fist jumps as the clip starts.
  constexpr float kRest = -1.6f, kHit = -1.15f;
  auto knock = std::make_shared<engine::AnimationClip>("Knock");
  // The empty name means the animator's own object, here the fist. The last key hides it at 1.4
  // seconds.
  knock
      ->AddTrack("", AnimProperty::PositionX,
                 {{0, kRest},
                  {0.15f, kHit},
                  {0.35f, kRest},
                  {0.5f, kHit},
                  {0.7f, kRest},
                  {0.85f, kHit},
                  {1.1f, kRest}})
      .AddTrack("", AnimProperty::Active, {{0, 1}, {1.4f, 0}});
  // The same times as the three hit keys above, so that each sound falls on its knock; move them
  // together.
  for (float at : {0.15f, 0.5f, 0.85f}) knock->AddEvent(at, "PlayKnockSound");
  // After the fist has drawn back at 1.1 and before it is hidden at 1.4, since the clip is played
  // by the very object that it hides.
  knock->AddEvent(1.3f, "OpenDoor");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Knock", knock);
  return controller;
}

// The fist is built hidden with its animator left on, unlike the door's, so showing the object is
// what starts the knocking.
GameObject *AddKnocker(Environment_Halloween &episode, Transform *card) {
  engine::SpriteRenderer *fist = ek::AddFigure(card, {.name = "KnockingFist",
                                                      .art = "knock_fist",
                                                      .size = {105, 90},
                                                      .at = {-1.6f, -0.4f, 0},
                                                      .order = ek::kFrontOrder,
                                                      .active = false});
  GameObject *go = fist->gameObject();
  go->AddComponent<engine::Animator>(KnockAnimation());
  auto *knocking = go->AddComponent<game::KnockingScript_Halloween>();
  knocking->knockSource = AddQuietSource(*go);
  knocking->knockSound = engine::AudioClip::Find("sfx/knockSound");
  knocking->environmentClass = &episode;
  return go;
}

// ---- the card

void BuildHalloween(GameObject &root) {
  // The order matters: the card comes first as the parent of the figures, and the knocker is made
  // before the bubble groups because the first group's end list names it.
  root.SetName("Environment_Halloween");
  auto *episode = root.AddComponent<Environment_Halloween>();
  episode->episodeSource = AddQuietSource(root);
  episode->doorOpen = engine::AudioClip::Find("sfx/doorOpen");
  episode->skeletonLaugh = engine::AudioClip::Find("sfx/skeletonLaugh");

  Transform *card = ek::AddCard(*episode, root, "halloween_card");
  AddDoorway(*episode, card);
  ek::AddFigure(card, {.name = "Friend", .art = "witch_friend", .at = {2.5f, -1.3f, 0}});
  // One pumpkin on each side of the doorway, which is at x 0. They share a name, which is fine as
  // no animation track looks for it.
  for (float x : {-3.9f, 0.9f})
    AddDecoration(card, {.name = "Pumpkin",
                         .art = "pumpkin",
                         .size = {150, 133},
                         .at = {x, -3.6f, 0},
                         .order = ek::kFrontOrder});
  GameObject *knocker = AddKnocker(*episode, card);
  episode->handIndicator = ek::AddHandHint(card, "DoorHint", kDoorwayAt + Vec3{0.3f, -0.6f, 0});

  Transform *canvas = ek::AddBubbleCanvas(root);
  const ek::EpisodeLines lines = ek::ReadEpisodeLines("halloween");
  GameObject *talks = ek::AddBubbleGroup(canvas, lines.voice, lines.Group("PopUpTalks"), {});
  // Hiding the lines and showing the fist is the hand-over from the talk to the knocking.
  SetGroupEnd(*talks, {DialogueAction::Hide(talks), DialogueAction::Show(knocker)});
  episode->PopUpTalksObject = talks;
  episode->trickOrTreatText = ek::AddBubbleGroup(
      canvas, lines.voice, lines.Group("TrickOrTreat"),
      {DialogueAction::Call(episode, &Environment_Halloween::ShowHandIndicator)});
  // The method belongs to the base class while the pointer is to the derived episode, so the type
  // is spelled out to make both arguments agree.
  episode->lastPopUp =
      ek::AddBubbleGroup(canvas, lines.voice, lines.Group("LastPopUp"),
                         {DialogueAction::Call<game::EnvironmentBaseClass>(
                             episode, &game::EnvironmentBaseClass::EnvironmentTasksCompleted)});
}

} // namespace halloween_parts

void RegisterHalloween(engine::Assets &assets) {
  // The builder is passed, not called: registering makes no objects here.
  assets.RegisterTemplate("Episodes/Halloween", halloween_parts::BuildHalloween);
}

} // namespace content::episodes
