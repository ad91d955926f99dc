/*
 * Holds the single installed host and answers for it when there is none. Shared components fetch
 * it through Current() on each use, while HostListening remembers the hub joined, so that handlers
 * leave the same one.
 */
#include "game/book/book_host.h"

#include "engine/core/object.h"
#include "game/state/analytics_names.h"
#include "game/state/story_progress.h"

namespace game::Book {

namespace {
// The owner's checked reference decides whether the host is still there.
struct InstalledHost {
  engine::Ref<engine::Component> owner;
  BookHost *host = nullptr;
};
// Built on first use, so it is ready whichever caller comes first.
InstalledHost &HostSlot() {
  static InstalledHost installed;
  return installed;
}
} // namespace

BookHost *BookHost::Current() {
  InstalledHost &slot = HostSlot();
  // The owner is tested first because the raw host pointer does not notice its object's
  // destruction.
  return slot.owner ? slot.host : nullptr;
}

void BookHost::Install(engine::Component &owner, BookHost &host) { HostSlot() = {&owner, &host}; }

void BookHost::Uninstall() { HostSlot() = {}; }

std::string BookHost::DesignEvent(std::string_view suffix) const {
  return AnalyticsNames::LevelEvent(DesignLevelNumber(), suffix);
}

std::string DesignEvent(std::string_view suffix) {
  const BookHost *host = BookHost::Current();
  return host ? host->DesignEvent(suffix)
              : AnalyticsNames::LevelEvent(StoryProgress.levelNum, suffix);
}

InGameAds Adverts() {
  const BookHost *host = BookHost::Current();
  return host ? host->Adverts() : InGameAds{};
}

EventHub *HostListening::Join() {
  BookHost *host = BookHost::Current();
  hub_ = host ? &host->Hub() : nullptr;
  return hub_;
}

EventHub *HostListening::Leave() {
  // Cleared as it is handed over, so a second Leave without a Join returns null.
  EventHub *hub = hub_;
  hub_ = nullptr;
  return hub;
}

} // namespace game::Book
