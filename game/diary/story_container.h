// MemoryDiary::StoryContainer: one story card of the diary. It shows one of four looks: locked
// (a story not reached yet, or, once the game has been completed, every story but the one the
// level-end diary writes), new (the story being played: an empty frame with a silhouette), ready
// (the snapshot has landed) and completed (the snapshot, the whole text, a tick). The gameplay
// diary types the story's lines with their voice-over once the snapshot has landed, then
// completes the card once: the diary turns on and the next story becomes the new one. A tap on
// the card while it types shows the whole story and completes it 0.7 s later; on the main menu a
// tap on the current story's card starts its level; a tap on any other card does nothing and
// blocks nothing.
//
// Index: statics · scene-wired · run-time · operations · life cycle
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::MemoryDiary {

class DiaryController;

class StoryContainer : public engine::Behaviour<StoryContainer>,
                       public engine::ui::PointerDownHandler {
public:
  // A line without its voice clip types as a clip of this many seconds per character would.
  static constexpr float kSilentSecondsPerCharacter = 0.15f;

  // ---- scene-wired ----------------------------------------------------------------------------
  std::int32_t storyNum = 1; // 1-based: the level number it belongs to
  engine::Ref<engine::ui::Text> tagText, dayText, storyTextContainer;
  engine::Ref<engine::ui::Image> storyImgContainer; // the snapshot frame
  // The story's own picture, which its finished card shows when no snapshot of it is kept (only
  // the latest story's is); may be null.
  engine::SpritePtr storyPicture;
  std::vector<std::string> storyTextData;
  std::vector<engine::AudioClipPtr> storyAudioData; // one per line; may hold nulls
  engine::Ref<engine::GameObject> lockedHud, IsNewLevelToPlayTr, textPlaceHolderLinesTr,
      levelCompletedTag, silhoutteObj;
  float multiplier = 0.84f; // typing-speed factor

  // ---- run-time -------------------------------------------------------------------------------
  std::int32_t currentLine = 0;
  bool isNewLevel = false;
  bool isStoryCompletlyMarked = false; // completion ran (it runs once)
  bool isStoryUnlocked = false;        // the next story was unlocked from this card
  bool isWriting = false;              // the story is being typed: a tap may skip it

  // ---- operations -----------------------------------------------------------------------------
  void MarkCurrentStoryAsCompleted(); // the completed look, with the stored snapshot
  void SetAsNew();
  void SetAsLocked();
  void ReadyCurrentStory(); // the snapshot landed in the frame
  void IsPlayedThisLevel(); // types the story, then completes it
  void HandleStoryCompletion();
  void HandleStoryCompletion_Manual(); // after a tap, which has shown the completed look
  void OnPointerDown(const engine::ui::PointerEventData &eventData) override;
  // Seconds to wait after each character of `text` voiced by `clip`.
  float CalculateTextSpeed(const std::string &text, const engine::AudioClipPtr &clip) const;
  std::string WholeText() const; // every line, in order

protected:
  void OnEnable() override;

private:
  engine::Routine WriteStory();
  void ShowOnly(bool text, bool placeholder, bool locked, bool marker, bool tick);
  void CompleteStory(bool showCompletedLook);
};

} // namespace game::MemoryDiary
