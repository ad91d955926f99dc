/*
 * Keeps one story's snapshot in the preferences as text and brings together the encoder's PNG and
 * the diary's request for it. Either may come first: each records its half in `handOff`, and the
 * store happens once both name the same story. Loading reverses the encoding and gives nothing if
 * any step fails.
 */
#include "game/diary/snapshot_store.h"

#include "engine/core/log.h"
#include "engine/io/base64.h"
#include "game/state/app_constants.h"
#include "game/state/game_prefs.h"
#include "game/state/level_statics.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game::MemoryDiary {

namespace {

struct HandOff {
  int encodingStory = 0; // 0: no encode started
  std::function<void()> finishNow;
  int encodedStory = 0; // 0: no PNG waiting
  std::vector<std::uint8_t> png;
  int requestedStory = 0; // 0: the diary has not asked yet
};
HandOff handOff;
const LevelStatic<HandOff> kHandOffReset{handOff, HandOff{}};

void StoreIfBothArrived() {
  if (handOff.encodedStory == 0 || handOff.encodedStory != handOff.requestedStory) return;
  StoreSnapshot(handOff.encodedStory, handOff.png);
  // Clearing everything after the store keeps the same PNG from being stored again by a later
  // request.
  handOff = HandOff{};
}

} // namespace

void SnapshotEncodingStarted(int storyNum, std::function<void()> finishNow) {
  handOff.encodingStory = storyNum;
  handOff.finishNow = std::move(finishNow);
}

void OfferEncodedSnapshot(int storyNum, std::vector<std::uint8_t> png) {
  handOff.encodedStory = storyNum;
  handOff.png = std::move(png);
  StoreIfBothArrived();
}

void StoreSnapshotWhenEncoded(int storyNum) {
  handOff.requestedStory = storyNum;
  // The request is recorded before this call, because the PNG offered inside it is stored only if
  // it matches. Taking finishNow out of `handOff` first keeps the callable alive while that store
  // resets the structure. The check after it then finds nothing waiting.
  if (handOff.encodedStory != storyNum && handOff.encodingStory == storyNum && handOff.finishNow)
    std::exchange(handOff.finishNow, nullptr)(); // offers the PNG, which stores it
  StoreIfBothArrived();
}

void ClearOtherImageData(int keptStory) {
  // The larger bound also covers a kept story past the level total: with 10 levels and story 12
  // kept, keys 1 to 11 are deleted.
  const int stories = std::max(AppConstants.totalNumOfLevels, keptStory);
  for (int story = 1; story <= stories; ++story)
    if (story != keptStory) GamePrefs::Delete(PrefKeys::SavedSprite(story));
  GamePrefs::Save();
}

void StoreSnapshot(int storyNum, std::span<const std::uint8_t> png) {
  GamePrefs::Set(PrefKeys::SavedSprite(storyNum), engine::Base64Encode(png));
  GamePrefs::Save();
  ClearOtherImageData(storyNum);
}

std::optional<engine::Image> LoadSnapshot(int storyNum) {
  const auto key = PrefKeys::SavedSprite(storyNum);
  const std::string text = GamePrefs::Get(key);
  if (text.empty()) {
    engine::Log::Message("[StoryContainer] no saved snapshot under " + std::string(key.name));
    return std::nullopt;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Base64Decode(text);
  std::optional<engine::Image> image = bytes ? engine::DecodePng(*bytes) : std::nullopt;
  if (!image || image->empty()) {
    engine::Log::Warning("[StoryContainer] the snapshot under " + std::string(key.name) +
                         " cannot be read; the card keeps its picture");
    return std::nullopt;
  }
  return image;
}

} // namespace game::MemoryDiary
