/*
 * Stateless helpers build tweens or act at once on the figures they are given, while Dance keeps
 * two dancers and the heights they bob from. Level-wide objects are looked up through GameManager
 * and SoundManager at each call, and their absence gives a null or zero result rather than a
 * crash. Tweens are tied to the transform they move, which is what lets StopMovements end them
 * without a handle. The functions that return a tween give an empty one when a transform they need
 * is null.
 */
#include "game/episodes/episode_motions.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/book/doll/model_script.h"
#include "game/episodes/environment_base_class.h"
#include "game/shell/scene_names.h"
#include "game/state/game_prefs.h"
#include "game/state/story_progress.h"
#include "game/story/game_manager.h"

#include <cmath>
#include <string>

namespace game::EpisodeMotions {

namespace {

using engine::Transform;
namespace tween = engine::tween;

// The figure's local z angle in [0, 360), so a wobble from it never spins the long way round.
float DepthAngle(const Transform *figure) {
  // The inner fmod keeps the sign, so 360 is added and the remainder taken again: -30 becomes 330,
  // and 400 becomes 40.
  return std::fmod(std::fmod(figure->localEulerAngles().z, 360.0f) + 360.0f, 360.0f);
}

engine::Tween Swing(Transform *figure, float angle) {
  return tween::LocalRotate(figure, {0, 0, angle}, kWobbleSwingSeconds)
      .SetEase(engine::Ease::InOutSine);
}

} // namespace

// ---- the doll, sounds ---------------------------------------------------------------------------

engine::Transform *LevelDoll() {
  GameManager *gm = GameManager::instance.get();
  if (ModelScript *doll = gm ? gm->Doll() : nullptr) return doll->transform();
  engine::Log::Error("[EpisodeMotions] the level has no doll");
  return nullptr;
}

float PlayEffect(engine::AudioClipPtr GameSoundSFX::*clip) {
  SoundManager *sound = SoundManager::instance.get();
  if (!sound) return 0;
  sound->PlaySFX_UI(sound->gameSoundSFX.*clip);
  // The length comes back whatever PlaySFX_UI does with the clip, so steps timed by it keep their
  // pace.
  return GameSoundSFX::Length(sound->gameSoundSFX.*clip);
}

float EffectLength(engine::AudioClipPtr GameSoundSFX::*clip) {
  const SoundManager *sound = SoundManager::instance.get();
  return sound ? GameSoundSFX::Length(sound->gameSoundSFX.*clip) : 0.0f;
}

// ---- walk wobble --------------------------------------------------------------------------------

engine::Tween WalkWobble(Transform *figure, int repeats, float degrees) {
  if (!figure || repeats == 0) return {};
  const float start = DepthAngle(figure);
  // The tilt is drawn once per call, so all swings of one wobble run between the same two angles,
  // such as 10° and 17° for a draw of 7.
  const float tilt = start + engine::Random::Range(-degrees, degrees);
  // An endless swing has no last swing to follow, so it is returned alone, without the closing one
  // below.
  if (repeats < 0) return Swing(figure, tilt).SetLoops(-1, engine::LoopType::Yoyo);
  engine::Sequence wobble = tween::NewSequence();
  // Yoyo counts each direction as a loop: 2 repeats go out and back, while 5 end tilted and get a
  // sixth swing, 1.2 s in all.
  wobble.Append(Swing(figure, tilt).SetLoops(repeats, engine::LoopType::Yoyo));
  // An odd count of swings stops tilted: one more swing brings the figure back.
  if (repeats % 2 == 1) wobble.Append(Swing(figure, start));
  // Binds the whole sequence to the figure, so that killing by transform also reaches it.
  wobble.SetTarget(figure);
  return wobble;
}

void StopMovements(Transform *figure) {
  if (figure) tween::Kill(figure);
}

engine::Tween TurnUpright(Transform *figure, float seconds) {
  if (!figure) return {};
  return tween::LocalRotate(figure, {0, 0, 0}, seconds);
}

// ---- jump to, place -----------------------------------------------------------------------------

engine::Tween JumpTo(Transform *object, Transform *target, float height, float seconds) {
  if (!object || !target) return {};
  // Once the object is a child of the target, the hop to local zero lands on the target even if
  // that moves meanwhile.
  object->SetParent(target, true);
  return tween::LocalJump(object, {0, 0, 0}, height, 1, seconds);
}

void Place(Transform *figure, Transform *target) {
  if (!figure || !target) return;
  // The world place is not kept, and position and scale are then set outright. The local rotation
  // is not reset here.
  figure->SetParent(target, false);
  figure->SetLocalPosition({0, 0, 0});
  figure->SetLocalScale({1, 1, 1});
}

// ---- next level ---------------------------------------------------------------------------------

void JumpToNextLevel() {
  // The story advances first because its result decides whether the doll must be saved. Saving
  // then has to come before LoadScene, while this level's doll can still be reached.
  const StoryStep step = AdvanceCurrentStory(StoryStateCount(), 1, StoryRestart::DeleteKey);
  if (!step.storyFinished) {
    // The second half dresses the girl beside its own doll as she is now.
    GameManager *gm = GameManager::instance.get();
    if (ModelScript *doll = gm ? gm->Doll() : nullptr)
      doll->SaveCharacter();
    else
      engine::Log::Error("[EpisodeMotions] no doll to save for the next level");
  }
  engine::World::Current().LoadScene(SceneNames::Gameplay);
}

// ---- the saved girl -----------------------------------------------------------------------------

engine::GameObject *LoadSavedGirl(Transform *slot) {
  const GameManager *gm = GameManager::instance.get();
  const int index = GamePrefs::Get(PrefKeys::GirlID);
  const engine::GameObject *original = nullptr;
  // The stored number is checked against both ends of the list before it is used as an index, so a
  // negative or too large one ends in the logged null result.
  if (gm && slot && index >= 0 &&
      index < static_cast<int>(gm->femaleCharacter.modelTemplates.size()))
    original = gm->femaleCharacter.modelTemplates[static_cast<size_t>(index)].get();
  if (!original) {
    engine::Log::Error("[EpisodeMotions] no saved girl " + std::to_string(index) + " to load");
    return nullptr;
  }
  engine::GameObject *girl = engine::Instantiate(*original, slot);
  girl->transform()->SetLocalPosition({0, 0, 0});
  // The template keeps the book's size; on a card the slot gives her the level doll's size.
  girl->transform()->SetLocalScale({1, 1, 1});
  if (ModelScript *look = girl->GetComponentInChildren<ModelScript>(true)) {
    // She is dressed before her behaviour is switched off.
    look->LoadSavedCharacterIfAvailable();
    look->SetEnabled(false);
  }
  return girl;
}

// ---- dance --------------------------------------------------------------------------------------

float PingPong(float t, float length) {
  // A zero length would make the fmod below return NaN. With length 0.3, t = 0.5 is past the peak
  // and gives 0.6 - 0.5 = 0.1, and t = 0.7 wraps round to 0.1 on the way up.
  if (length <= 0) return 0;
  const float phase = std::fmod(std::fabs(t), 2 * length);
  return phase <= length ? phase : 2 * length - phase;
}

void Dance::TakeBaselines(Transform *boyFigure, Transform *girlFigure) {
  boy = boyFigure;
  girl = girlFigure;
  if (boyFigure) boyBaseline = boyFigure->localPosition().y;
  if (girlFigure) girlBaseline = girlFigure->localPosition().y;
}

void Dance::Step(double t) const {
  // One beat drives both motions. With the default values, t = 1 gives beat 1.3, a height of 0.1
  // and a turn of about 4.8°.
  const float beat = static_cast<float>(t) * danceSpeed;
  const float height = PingPong(beat, jumpHeight);
  const float turn = rotationAmount * std::sin(beat);
  auto move = [&](Transform *dancer, float baseline) {
    if (!dancer) return;
    engine::Vec3 at = dancer->localPosition();
    // Height is set from the baseline, not added to the current y, so it cannot drift. The local x
    // and z stay as other motions left them.
    at.y = baseline + height;
    dancer->SetLocalPosition(at);
    dancer->SetLocalEulerAngles({0, 0, turn});
  };
  move(boy.get(), boyBaseline);
  move(girl.get(), girlBaseline);
}

} // namespace game::EpisodeMotions
