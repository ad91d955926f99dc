// The motions the story episodes share: a figure's walk wobble, jumping and placing things onto
// the card's targets, the jump straight into the next level, the girl dressed in the level
// before, and the two-dancer dance. Built on the engine's tweens; every tween is bound to the
// transform it moves, so it ends with it and tween::Kill(transform) stops it.
//
// Index: the doll, sounds · walk wobble · jump to, place · next level · the saved girl · dance
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_handle.h"
#include "game/shell/sound_manager.h"

namespace game::EpisodeMotions {

// ---- the doll, sounds ---------------------------------------------------------------------------

// The level's dressed doll (on the card once the episode has started); null, logged, without one.
engine::Transform *LevelDoll();

// Plays an effect of the sound manager's catalogue (when sound is on) and returns its length in
// seconds, which the step it belongs to lasts: 0 without the manager or the clip.
float PlayEffect(engine::AudioClipPtr GameSoundSFX::*clip);
// The length of that effect without playing it.
float EffectLength(engine::AudioClipPtr GameSoundSFX::*clip);

// ---- walk wobble --------------------------------------------------------------------------------

inline constexpr float kWalkWobbleDegrees = 9; // walkers sway within ±9°
inline constexpr float kRunWobbleDegrees = 12; // runners within ±12°
inline constexpr float kWobbleSwingSeconds = 0.2f;
inline constexpr int kEndless = -1;

// The figure sways about the depth axis, from its angle now to that angle plus a random one in
// ±degrees and back, each swing 0.2 s (ease-in-out-sine). `repeats` swings, or kEndless. A
// counted wobble ends at the angle it started from.
engine::Tween WalkWobble(engine::Transform *figure, int repeats = kEndless,
                         float degrees = kWalkWobbleDegrees);

// The figure's movements stop where they are: every tween of its transform (wobble, moves).
void StopMovements(engine::Transform *figure);

// Turns the figure upright (local z angle 0) over `seconds`.
engine::Tween TurnUpright(engine::Transform *figure, float seconds);

// ---- jump to, place -----------------------------------------------------------------------------

// Reparents `object` under `target` (keeping its world place) and jumps it to the target's local
// origin: one hop `height` high over `seconds`. No tween without both.
engine::Tween JumpTo(engine::Transform *object, engine::Transform *target, float height,
                     float seconds);

// Reparents `figure` under `target` at its local origin with scale 1; no motion.
void Place(engine::Transform *figure, engine::Transform *target);

// ---- next level ---------------------------------------------------------------------------------

// The first half of a paired story ends by going straight into the second: the doll is saved
// for the second half, "CurrentLevelState" advances by one (after the last story: the story
// starts over at Level1 and "GameCompleted" is stored), and "Gameplay" loads at once. No
// level-complete screen, snapshot or completion event follows.
void JumpToNextLevel();

// ---- the saved girl -----------------------------------------------------------------------------

// A copy of the girl template numbered by "GirlID" under `slot` at its local origin, dressed as
// the doll was saved. She is a figure of the episode, not the level's doll: her doll behaviour is
// switched off so she neither answers the level's events nor becomes the level's doll. Null
// (logged) without a level controller or such a template.
engine::GameObject *LoadSavedGirl(engine::Transform *slot);

// ---- dance --------------------------------------------------------------------------------------

// Two dancers bob and sway: each frame each stands at its baseline height plus a triangle wave
// from 0 to jumpHeight and back, PingPong(t × danceSpeed, jumpHeight), turned rotationAmount ×
// sin(t × danceSpeed) degrees about the depth axis (t: seconds since the app started).
struct Dance {
  float jumpHeight = 0.3f;
  float rotationAmount = 5; // degrees
  float danceSpeed = 1.3f;

  // The local heights they dance from; taken once, when the episode is created.
  void TakeBaselines(engine::Transform *boy, engine::Transform *girl);
  // One frame of the dance at time `t`; a dancer that is gone is skipped.
  void Step(double t) const;

  engine::Ref<engine::Transform> boy, girl;
  float boyBaseline = 0, girlBaseline = 0;
};

// The triangle wave of the dance: 0 at t = 0, up to `length` at t = length, back to 0 at 2 ×
// length, and so on; 0 for a length of 0 or less.
float PingPong(float t, float length);

} // namespace game::EpisodeMotions
