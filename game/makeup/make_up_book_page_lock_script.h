// Book::MakeUpBookPageLockScript: a lock over one side of one makeup-book page. A level lock
// lifts once the player has reached its level; a video lock lifts for good when a rewarded
// video for its category has been watched (the preference "PageUnlocked_<n>"). Battles have
// every page open. The lock sits in its page's list of the side it covers, so the book shows
// and hides it with that side; it leaves the list before it goes.
#pragma once

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/sprite_renderer.h"
#include "game/book/rotate_book_page.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game::Book {

class MakeUpBookPageLockScript : public engine::Behaviour<MakeUpBookPageLockScript>,
                                 public engine::ColliderPointerHandler {
public:
  // Scene-wired.
  std::int32_t myLevelIndexToUnlock = 0; // the level it opens at, or the video category
  bool isFirstPage = false;              // on the page's first (left) side, else its last
  bool isVideoUnlock = false;
  engine::Ref<engine::ParticleSystem> particles;
  // Run-time.
  engine::Ref<RotateBookPage> parentScript; // the page, found when created
  bool rewardedAdClicked = false;
  std::string eventName;

  static constexpr float kFadeSeconds = 1;

  // The placement of a video lock's category: "Lipstick", "EyeShade", "EyeLash", "Lens", else
  // empty.
  static std::string_view PlacementOf(int category);
  // Whether a lock of this kind and number still stands (in a story level of `levelNum`).
  static bool StaysLocked(bool battle, bool video, int number, int levelNum);

  void RewardPageUnlockBtn();
  bool IsVideoAvailable() const;
  void UnlockPageGranted();
  void OnMouseUpAsButton() override { RewardPageUnlockBtn(); }

protected:
  void Awake() override;
  void Start() override;

private:
  void LeaveSideList();
};

} // namespace game::Book
