// Zooms the main camera in on a target: each frame the view closes in on it and narrows
// towards an orthographic size of 1. Once started it keeps going.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

class ZoomInEffect : public engine::Behaviour<ZoomInEffect> {
public:
  static inline engine::Ref<ZoomInEffect> instance;
  static constexpr float kZoomedSize = 1;
  float zoomSpeed = 1.5f; // share of the remaining way per second
  engine::Ref<engine::Transform> target;
  bool isZooming = false;

  void StartZoomIn(engine::Transform *zoomTarget);

protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance.get() == this) instance.Reset();
  }
  void Update() override;
};

} // namespace game
