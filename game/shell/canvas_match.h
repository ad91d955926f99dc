// Makes a canvas match the screen's width on tall phones and its height on wide screens, once,
// when started; screens in between keep the scaler as authored.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

class CameraAspectRatio : public engine::Behaviour<CameraAspectRatio> {
public:
  engine::Ref<engine::ui::CanvasScaler> canvasScaler; // this object's scaler when not wired

  // The match for a screen of this aspect (width / height): 0, 1, or `authored`.
  static float MatchFor(float aspect, float authored);

protected:
  void Start() override;
};

} // namespace game
