// The diary's snapshot in the preference store: "SavedSprite_" + n holds the PNG of story n's
// snapshot as standard Base64 text. Only the most recent story's snapshot is kept.
//
// Storing writes and saves the new snapshot before it deletes the older stories' keys, so a kill
// in between leaves one snapshot too many, never none. Loading a value that is not Base64 of a
// PNG (cut short, edited, from another build) reads as no snapshot, and says so in the log.
#pragma once

#include "engine/render/image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace game::MemoryDiary {

// `png` is the encoded snapshot of story `storyNum` (1-based); every other story loses its
// snapshot afterwards, the later ones too (on a second run through the story the last story's
// snapshot is older than level 1's).
void StoreSnapshot(int storyNum, std::span<const std::uint8_t> png);
// Story `storyNum`'s snapshot, or nothing when there is none or it cannot be read.
std::optional<engine::Image> LoadSnapshot(int storyNum);
// Deletes the keys of every story but `keptStory` and saves the store.
void ClearOtherImageData(int keptStory);

// The hand-over between the snapshot, whose PNG is encoded off the main thread, and the diary,
// which stores it when it writes the story. The encode starts long before the diary needs it;
// should it still run then, the diary finishes it (`finishNow` waits for it and offers the PNG),
// so the store always happens at the diary's step. Main thread; reset per level.
void SnapshotEncodingStarted(int storyNum, std::function<void()> finishNow);
void OfferEncodedSnapshot(int storyNum, std::vector<std::uint8_t> png);
void StoreSnapshotWhenEncoded(int storyNum);

} // namespace game::MemoryDiary
