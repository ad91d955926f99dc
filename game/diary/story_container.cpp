/*
 * Runs one story card: it picks a look when enabled, types its story line by line with the voice,
 * then completes and turns the diary on. Completion comes by itself after the last line, or from a
 * tap that cuts the typing short; both ways end in CompleteStory, which acts once per card. The
 * cards share the controller's current, completed and unlocked story and the flag
 * DiaryLink::isStoryClicked, which blocks further taps.
 */
#include "game/diary/story_container.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/diary/diary_controller.h"
#include "game/diary/pages.h"
#include "game/diary/snapshot_store.h"
#include "game/shell/sound_manager.h"
#include "game/state/analytics_names.h"
#include "game/state/game_prefs.h"
#include "game/story/game_manager.h"
#include "monetization/analytics/game_analytics.h"

#include <cstdio>

namespace game::MemoryDiary {

namespace {

using Monetization::Runtime::GameAnalytics;

void SetActive(const engine::Ref<engine::GameObject> &object, bool active) {
  if (engine::GameObject *go = object.get()) go->SetActive(active);
}

} // namespace

void StoryContainer::OnEnable() {
  char tag[16];
  std::snprintf(tag, sizeof tag, "%02d", storyNum);
  if (tagText) tagText->text = tag;
  if (dayText) dayText->text = "DAY " + std::to_string(storyNum);
  const int levelNum = GameManager::levelNum;
  engine::Log::Message("Started Story " + std::to_string(levelNum));
  DiaryController *diary = DiaryController::Controller();
  if (diary) diary->Register(*this);
  // The visit's own results are tested before the level number, which would give other looks. At
  // level 3, with story 3 completed and 4 unlocked, card 4 would otherwise look locked and card 3
  // new.
  if (diary && storyNum == diary->unlockedStory) {
    SetAsNew();
    isNewLevel = true;
  } else if (diary && storyNum == diary->completedStory) {
    // With both flags set, this copy of a finished card ignores taps and cannot complete a second
    // time.
    isStoryCompletlyMarked = isStoryUnlocked = true;
    MarkCurrentStoryAsCompleted();
  } else if (storyNum > levelNum || GamePrefs::Get(PrefKeys::GameCompleted) == 1) {
    SetAsLocked();
    // Once the game has been completed every card looks locked, yet the level's own card is
    // still the current story: a second run through the story files its snapshot there.
    if (diary && storyNum == levelNum) diary->currentStoryLevel = this;
  } else if (storyNum != levelNum) {
    MarkCurrentStoryAsCompleted();
  } else {
    SetAsNew();
    isNewLevel = true;
  }
}

// The silhouette is not covered here; each look sets it separately, since a completed card hides
// it only when it has a picture.
void StoryContainer::ShowOnly(bool text, bool placeholder, bool locked, bool marker, bool tick) {
  if (storyTextContainer) storyTextContainer->gameObject()->SetActive(text);
  SetActive(textPlaceHolderLinesTr, placeholder);
  SetActive(lockedHud, locked);
  SetActive(IsNewLevelToPlayTr, marker);
  SetActive(levelCompletedTag, tick);
}

void StoryContainer::SetAsLocked() {
  ShowOnly(false, true, false, true, false);
  SetActive(silhoutteObj, true);
}

void StoryContainer::SetAsNew() {
  ShowOnly(false, false, false, true, false);
  SetActive(silhoutteObj, true);
  if (DiaryController *diary = DiaryController::Controller()) diary->currentStoryLevel = this;
}

void StoryContainer::MarkCurrentStoryAsCompleted() {
  // Only one story's snapshot is kept, so other completed cards fall back to their own
  // storyPicture.
  std::optional<engine::Image> snapshot = LoadSnapshot(storyNum);
  engine::SpritePtr picture =
      snapshot ? engine::SpriteLibrary::Current().FromImage(*snapshot, "SavedSprite")
               : storyPicture;
  if (picture && storyImgContainer) {
    storyImgContainer->sprite = std::move(picture);
    storyImgContainer->SetColor(engine::Color::White());
    SetActive(silhoutteObj, false);
  }
  // A tap can arrive half-way through typing, so the text is set again and the limit on visible
  // characters lifted.
  if (storyTextContainer) {
    storyTextContainer->text = WholeText();
    storyTextContainer->visibleCharacters = -1;
  }
  ShowOnly(true, false, false, false, true);
}

void StoryContainer::ReadyCurrentStory() {
  Invoke("ShowTickOnStory", 0.5f, [this] { SetActive(levelCompletedTag, true); });
  SetActive(silhoutteObj, false);
  if (storyTextContainer) storyTextContainer->gameObject()->SetActive(true);
  // A card that looked locked (a second run through the story) shows placeholder lines.
  SetActive(textPlaceHolderLinesTr, false);
  SetActive(IsNewLevelToPlayTr, false);
}

// WriteStory relies on the single space between lines: "Hi" and "Mia" give "Hi Mia", counted there
// as 2 and then 1 + 3 characters.
std::string StoryContainer::WholeText() const {
  std::string whole;
  for (const std::string &line : storyTextData) whole += (whole.empty() ? "" : " ") + line;
  return whole;
}

// The result is the wait in seconds per character, so a larger value types more slowly. With
// multiplier 1, a 5 second clip over 40 characters gives 5 / 40 / 2.5 = 0.05. Without a clip the
// length cancels out and each line types at the same pace. Empty text returns early, before the
// division.
float StoryContainer::CalculateTextSpeed(const std::string &text,
                                         const engine::AudioClipPtr &clip) const {
  if (text.empty()) return 0;
  const float characters = static_cast<float>(text.size());
  const float voice = clip ? clip->length() : kSilentSecondsPerCharacter * characters;
  return voice * multiplier / characters / 2.5f;
}

// Starts the writing. The snapshot is requested first, so that it can be in the store when the
// completed look loads it. `isWriting` lets a tap in a level through, and the whole text is set at
// once and then revealed by count.
void StoryContainer::IsPlayedThisLevel() {
  StoreSnapshotWhenEncoded(storyNum);
  isWriting = true;
  if (storyTextContainer) {
    storyTextContainer->text = WholeText();
    storyTextContainer->visibleCharacters = 0;
  }
  StartCoroutine(WriteStory());
}

engine::Routine StoryContainer::WriteStory() {
  // Counts across all lines, because the visible count applies to the whole text and not to the
  // current line.
  int shown = 0;
  for (; currentLine < static_cast<int>(storyTextData.size()); ++currentLine) {
    const std::string &line = storyTextData[static_cast<size_t>(currentLine)];
    const engine::AudioClipPtr clip = static_cast<size_t>(currentLine) < storyAudioData.size()
                                          ? storyAudioData[static_cast<size_t>(currentLine)]
                                          : nullptr;
    const float delay = CalculateTextSpeed(line, clip);
    if (SoundManager *sound = SoundManager::instance.get(); sound && clip)
      sound->PlayTextAudio(clip, 1);
    // The separating space of the whole text counts as the line's first character after line 1.
    const int characters = static_cast<int>(line.size()) + (currentLine > 0 ? 1 : 0);
    for (int i = 0; i < characters; ++i) {
      if (storyTextContainer) storyTextContainer->visibleCharacters = ++shown;
      co_await engine::WaitSeconds(delay);
    }
    co_await engine::WaitSeconds(1);
  }
  if (storyTextContainer) storyTextContainer->visibleCharacters = -1;
  // Scheduled by name so that a tap within this half second can cancel it.
  Invoke("HandleStoryCompletion", 0.5f, [this] { HandleStoryCompletion(); });
}

void StoryContainer::HandleStoryCompletion() { CompleteStory(true); }

void StoryContainer::HandleStoryCompletion_Manual() { CompleteStory(false); }

// The guard keeps the analytics event, the page turn and the unlock from happening twice. After a
// tap showCompletedLook is false, because OnPointerDown has already applied that look and the
// snapshot need not be decoded again.
void StoryContainer::CompleteStory(bool showCompletedLook) {
  if (isStoryCompletlyMarked) return;
  isStoryCompletlyMarked = true;
  isWriting = false;
  GameAnalytics::NewDesignEvent(
      AnalyticsNames::LevelEvent(GameManager::levelNum, AnalyticsNames::DiaryTextComplete));
  if (showCompletedLook) MarkCurrentStoryAsCompleted();
  if (Pages *pages = Pages::instance.get()) pages->RotateForward();
  DiaryController *diary = DiaryController::Controller();
  if (diary) diary->completedStory = storyNum;
  if (!isStoryUnlocked) {
    // Set here too for a story that finished without a tap, so that cards on the following pages
    // do not react.
    DiaryLink::isStoryClicked = true;
    isStoryUnlocked = true;
    if (diary) diary->UnlockStoryOnNextPage(storyNum);
  }
  if (!diary) return;
  diary->ShowNexTBtnn();
  if (GameManager::levelNum >= 2) diary->ShowDollHouseMetaBtn();
}

void StoryContainer::OnPointerDown(const engine::ui::PointerEventData &) {
  if (DiaryLink::isStoryClicked || isStoryCompletlyMarked) return;
  engine::Log::Message("Clicked Story" + gameObject()->name());
  // Only the current story reacts (in a level, only while it types); a tap elsewhere must not
  // leave the flag set, or the current card could no longer be tapped.
  DiaryController *diary = DiaryController::Controller();
  if (!diary || diary->currentStoryLevel.get() != this) return;
  const bool inMenu = !diary->isGameplayDiary;
  if (!inMenu && !isWriting) return;
  DiaryLink::isStoryClicked = true;
  if (SoundManager *sound = SoundManager::instance.get())
    sound->PlaySFX_UI(sound->gameSoundSFX.ItemPickSound);
  engine::Transform *tr = transform();
  // The punch follows the card's own scale: 4 percent inwards, which is -0.02 at a scale of 0.5.
  const float punch = -0.04f * tr->localScale().x;
  engine::Tween press = engine::tween::PunchScale(tr, {punch, punch, 0}, 0.5f, 1);
  if (inMenu) {
    // The callback is copied into the tween, so it does not reach back into the controller when
    // the press ends.
    press.OnComplete([play = diary->playCurrentStory] {
      if (play) play();
    });
    return;
  }
  // Typing must stop before the completed look is applied, or WriteStory would cut the visible
  // text back to its own count and start the next line's voice. The cancel covers a tap after the
  // last line, when completion is already scheduled.
  StopAllCoroutines();
  CancelInvoke("HandleStoryCompletion");
  if (SoundManager *sound = SoundManager::instance.get()) sound->StopVoiceConversation();
  MarkCurrentStoryAsCompleted();
  Invoke("HandleStoryCompletion_Manual", 0.7f, [this] { HandleStoryCompletion_Manual(); });
}

} // namespace game::MemoryDiary
