// The rating panel: five stars. A rating lights the stars up to it, is sent to analytics and
// closes the panel 0.3 s later; four or five stars also ask for the store's review prompt, once
// a run. The panel's own close button sends "Ignored" and closes it.
#pragma once

#include "engine/ui/image.h"
#include "game/dialogue/dialogue_base_class.h"

#include <vector>

namespace game {

class RatePanelScript final : public engine::Behaviour<RatePanelScript, DialogueBaseClass> {
public:
  static constexpr float kCloseDelaySeconds = 0.3f;
  static inline bool reviewShown = false; // the store's prompt was asked for in this run

  std::vector<engine::Ref<engine::ui::Image>> highlightImages; // the stars' lit faces, in order

  void OnEmojiClick(int rating); // 1 … 5
  void RateBtn();
  void ClosePanel() override;
  void Ignored();

protected:
  void Start() override;

private:
  void LightStars(int count);
};

} // namespace game
