// A shown test advert: a full-screen overlay over everything naming the network, the format and
// the placement. Its close button appears when its countdown ends; a rewarded one also offers a
// skip button until then, and only a video watched to the end has earned its reward.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "monetization/facade/ad_format.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

namespace Monetization::Runtime::Sim {

// Object names scripts tap (docs/automation.md).
inline constexpr const char *kTestAdvertName = "TestAdvert";
inline constexpr const char *kAdCloseButtonName = "AdCloseButton";
inline constexpr const char *kAdSkipButtonName = "AdSkipButton";

class TestAdvertOverlay final : public engine::Behaviour<TestAdvertOverlay> {
public:
  static constexpr float kInterstitialSeconds = 3; // real seconds before it may close
  static constexpr float kRewardedSeconds = 5;

  // Main thread. `closed(watchedToEnd)` runs once, as the overlay goes.
  static void Show(std::string_view network, AdFormat format, std::string_view placement,
                   std::function<void(bool watchedToEnd)> closed);

  float secondsLeft = 0;
  engine::Ref<engine::ui::Text> countdownText;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> skipButton; // rewarded adverts only
  std::function<void(bool)> closed;

protected:
  void Update() override;

private:
  void ShowSecondsLeft();
  void Close(bool watchedToEnd);
};

} // namespace Monetization::Runtime::Sim
