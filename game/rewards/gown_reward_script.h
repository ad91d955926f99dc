// The special-dress button of the dress-up screen: the level's special outfit, unlocked once by
// a rewarded video and kept per level number ("SpecialDress"n). Putting it on completes the
// dress-up step at once; a sticker worn afterwards takes it off again (the stickers do that).
//
// Index: fields · button · life cycle
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {
class Image;
}

namespace game {

class SpecialDressRewardScript final : public engine::Behaviour<SpecialDressRewardScript>,
                                       public engine::ui::PointerDownHandler,
                                       public engine::ui::PointerUpHandler,
                                       public engine::ui::PointerClickHandler {
public:
  // Scene-wired.
  engine::Ref<engine::GameObject> rewradIcon;    // the video badge, shown while locked
  engine::Ref<engine::ui::Image> dressIconImage; // the dress on the button
  // Run-time.
  bool isUnlocked = false;
  bool rewardedAdClicked = false; // a video is on its way: further presses wait for its end
  bool cantClick = false;         // the press animation runs

  static constexpr float kIconFadeSeconds = 0.3f;
  static constexpr float kPunchSeconds = 1;
  static constexpr float kPunchFactor = -0.04f;

  void OnGameplayRewardButtonClick();
  bool IsVideoAvailable() const;

  void OnPointerDown(const engine::ui::PointerEventData &eventData) override;
  void OnPointerUp(const engine::ui::PointerEventData &eventData) override;
  void OnPointerClick(const engine::ui::PointerEventData &eventData) override;

protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  void OnSpecialRewardGrant(engine::SpritePtr sprite);
  void Apply();
  engine::Vec3 buttonScale_{1, 1, 1};
};

} // namespace game
