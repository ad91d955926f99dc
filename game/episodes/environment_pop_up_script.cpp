/*
 * Plays one bubble through its life: Awake takes the line out of the text, Start launches the
 * pop-in routine, and ShowText types the line and schedules the finish. The timer reaches the
 * completion list through AfterPopUpComplete and leaves the bubble up; a tap reaches it through
 * CompleteDialogueTask and hides the bubble too. The flags keep these paths, and the episode's end
 * event, from doing the same work twice.
 */
#include "game/episodes/environment_pop_up_script.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/shell/sound_manager.h"
#include "game/story/game_manager.h"

namespace game {

namespace {

// The pop-in and the hiding last as long as this sound; without a sound manager they take no time.
float PopUpSoundSeconds() {
  const SoundManager *sound = SoundManager::instance.get();
  return sound ? GameSoundSFX::Length(sound->gameSoundSFX.popUpAppear) : 0.0f;
}

} // namespace

float EnvironmentPopUpScript::VoiceSeconds() const {
  if (myTextAudioClip) return myTextAudioClip->length();
  // A silent line of 20 characters lasts 20 * 0.15 = 3 seconds.
  return kSilentSecondsPerCharacter * static_cast<float>(dialogueStringData.size());
}

void EnvironmentPopUpScript::Awake() {
  if (!dialogueText) dialogueText = GetComponentInChildren<engine::ui::Text>(true);
  std::string line;
  if (engine::ui::Text *text = dialogueText.get()) {
    line = text->text;
    // Emptied so that the line is not seen in full before the typing starts.
    text->text.clear();
  }
  dialogueStringData = line;
  textAnimDuration = VoiceSeconds();
}

// The pop-in is a routine, which needs the bubble enabled: it starts here, before its first frame.
void EnvironmentPopUpScript::Start() { ShowDialogue(dialogueStringData); }

void EnvironmentPopUpScript::OnEnable() {
  GameManager::OnEnvironmentWorkingComplete.Add(this, &EnvironmentPopUpScript::HidePopUp);
}

void EnvironmentPopUpScript::OnDisable() {
  GameManager::OnEnvironmentWorkingComplete.Remove(this, &EnvironmentPopUpScript::HidePopUp);
}

void EnvironmentPopUpScript::ShowDialogue(const std::string &dialogueString) {
  dialogueStringData = dialogueString;
  StartCoroutine(ShowPopUp());
}

engine::Routine EnvironmentPopUpScript::ShowPopUp() {
  engine::Transform *tr = transform();
  // Kept before the scale goes to zero, as the pop-in needs it as its target.
  shownScale = tr->localScale();
  tr->SetLocalScale({0, 0, 0});
  co_await engine::WaitSeconds(0.5f);
  const float pop = PopUpSoundSeconds();
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.popUpAppear);
  engine::tween::Scale(tr, shownScale, pop).SetEase(engine::Ease::OutBack);
  co_await engine::WaitSeconds(pop + 0.3f);
  ShowText();
}

void EnvironmentPopUpScript::ShowText() {
  isInit = true;
  const float voice = VoiceSeconds();
  if (SoundManager *sound = SoundManager::instance.get(); sound && myTextAudioClip)
    sound->PlayTextAudio(myTextAudioClip, 1);
  if (engine::ui::Text *text = dialogueText.get()) {
    text->text = dialogueStringData;
    text->visibleCharacters = 0;
    const float count = static_cast<float>(text->characterCount());
    // Typing takes voice / 2.5, so a 5-second clip has its line written out after 2 seconds. The
    // tween belongs to the text, which lets Update kill it by that owner.
    engine::tween::To(
        text, [text] { return static_cast<float>(text->visibleCharacters); },
        [text](float shown) { text->visibleCharacters = static_cast<int>(shown); }, count,
        voice / 2.5f)
        .SetEase(engine::Ease::Flash)
        .OnComplete([text] { text->visibleCharacters = -1; });
  }
  // Counts from the start of the typing, and a tap does not cancel it; AfterPopUpComplete checks
  // for the tap instead.
  Invoke("AfterPopUpComplete", textAnimDuration, [this] { AfterPopUpComplete(); });
}

void EnvironmentPopUpScript::AfterPopUpComplete() {
  if (!isClickedPopUp) RunCompletionList();
}

void EnvironmentPopUpScript::Update() {
  // Taps during the pop-in do nothing, and neither does a second tap.
  if (!isInit || isClickedPopUp || !engine::Input::GetPointerDown()) return;
  if (SoundManager *sound = SoundManager::instance.get()) sound->StopVoiceConversation();
  if (engine::ui::Text *text = dialogueText.get()) {
    // Killed before the whole line is shown, or the tween's next step would cut the line short
    // again.
    engine::tween::Kill(text);
    text->visibleCharacters = -1;
  }
  isClickedPopUp = true;
  Invoke("CompleteDialogueTask", 0.5f, [this] { CompleteDialogueTask(); });
}

void EnvironmentPopUpScript::CompleteDialogueTask() {
  HidePopUp();
  RunCompletionList();
}

void EnvironmentPopUpScript::RunCompletionList() {
  if (completionRan) return;
  // Set before the entries run, so an entry that leads back here finds the list already spent.
  completionRan = true;
  // Copied: an entry may end the episode, which can destroy this bubble's list's owner.
  const DialogueActions actions = OnDialogueComplete;
  for (const DialogueAction &action : actions) action.Run();
}

void EnvironmentPopUpScript::HidePopUp() {
  // A tap and the episode's end can both ask for this; the second request must not start another
  // shrink.
  if (hiding) return;
  hiding = true;
  engine::Transform *tr = transform();
  engine::Ref<EnvironmentPopUpScript> self = this;
  engine::tween::Scale(tr, 0, PopUpSoundSeconds()).SetDelay(0.3f).OnComplete([self] {
    EnvironmentPopUpScript *bubble = self.get();
    if (!bubble) return;
    if (engine::ui::Text *text = bubble->dialogueText.get()) text->text.clear();
    bubble->gameObject()->SetActive(false);
  });
}

} // namespace game
