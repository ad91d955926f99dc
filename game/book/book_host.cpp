#include "game/book/book_host.h"

#include "engine/core/object.h"
#include "game/state/analytics_names.h"
#include "game/state/story_progress.h"

namespace game::Book {

namespace {
// The owner's checked reference decides whether the host is still there.
struct Installed {
  engine::Ref<engine::Component> owner;
  BookHost *host = nullptr;
};
Installed &Slot() {
  static Installed installed;
  return installed;
}
} // namespace

BookHost *BookHost::Current() {
  Installed &slot = Slot();
  return slot.owner ? slot.host : nullptr;
}

void BookHost::Install(engine::Component &owner, BookHost &host) { Slot() = {&owner, &host}; }

void BookHost::Uninstall() { Slot() = {}; }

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
  EventHub *hub = hub_;
  hub_ = nullptr;
  return hub;
}

} // namespace game::Book
