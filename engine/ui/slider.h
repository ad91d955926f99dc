// Sliders: a value between minValue and maxValue, shown by a fill growing from the left and a
// handle riding at the value's place. Pressing anywhere on the track moves the value there at
// once, and dragging follows the finger (the drag needs no threshold); a press on the handle
// keeps the finger's offset from the handle's centre, so the handle does not jump.
//
// The track is the handle's parent rect (else the fill's parent rect). The fill rect's x
// anchors span 0..the normalised value (a Filled image as fill is filled by amount instead);
// the handle's x anchors both sit at the normalised value.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

class Slider : public Behaviour<Slider, Selectable>,
               public InitializePotentialDragHandler,
               public DragHandler {
public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false; // values snap to integers
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  // Raised with the new value whenever it changes, by the finger or by SetValue.
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  // Re-places the fill and the handle (after changing the range or the rects by hand).
  void UpdateVisuals();

  void OnPointerDown(const PointerEventData &eventData) override;
  void OnInitializePotentialDrag(PointerEventData &eventData) override;
  void OnDrag(const PointerEventData &eventData) override;

protected:
  void OnEnable() override;
  void Start() override;

private:
  float Clamped(float v) const;
  void Set(float v, bool notify);
  RectTransform *Track() const;
  void FollowFinger(Vec2 screen);

  float value_ = 0;
  float grabOffset_ = 0; // the finger's x from the handle's centre, in track units
};

} // namespace engine::ui
