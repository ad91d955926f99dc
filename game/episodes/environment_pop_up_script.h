// EnvironmentPopUpScript: one speech bubble of an episode. It pops in, types its line while the
// voice clip plays and then runs its completion list; a tap while it types shows the whole line
// and moves on half a second later. The episode's end hides every bubble still listening.
//
// The completion list runs at most once: a tap on a bubble whose line has already finished only
// hides it (run twice, a list that ends the episode would advance the story twice).
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/episodes/dialogue_action.h"

#include <string>

namespace game {

class EnvironmentPopUpScript : public engine::Behaviour<EnvironmentPopUpScript> {
public:
  // A line without a voice clip types silently at this pace, and finishes as a clip of that
  // length would (seconds per character of the line).
  static constexpr float kSilentSecondsPerCharacter = 0.15f;

  // ---- scene-wired ----------------------------------------------------------------------------
  DialogueActions OnDialogueComplete;
  engine::Ref<engine::ui::Text> dialogueText; // the first child's text
  engine::AudioClipPtr myTextAudioClip;       // the voiced line; may be absent
  engine::Ref<engine::Transform> currentTalkingModle;

  // ---- run-time -------------------------------------------------------------------------------
  std::string dialogueStringData; // the line, taken from dialogueText when created
  float textAnimDuration = 1;     // the voice clip's length (seconds)
  bool isInit = false;            // the text has started; taps count from now
  bool isClickedPopUp = false;

  // ---- operations -----------------------------------------------------------------------------
  void ShowDialogue(const std::string &dialogueString);
  void AfterPopUpComplete();
  void CompleteDialogueTask();
  void HidePopUp();
  // Seconds the line's voice lasts: the clip's length, or the silent pace without one.
  float VoiceSeconds() const;

protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  engine::Routine ShowPopUp();
  void ShowText();
  void RunCompletionList();

  engine::Vec3 shownScale{1, 1, 1};
  bool completionRan = false;
  bool hiding = false;
};

} // namespace game
