/*
 * Holds a number in a range and shows it by moving anchors or a fill amount. Value changes funnel
 * into Set, which clamps, stores, redraws and then notifies. A press either records where the
 * handle was grabbed or jumps to the finger, and later drags turn the finger's place on the track
 * into a value using that same grab offset.
 */
#include "engine/ui/slider.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine::ui {

float Slider::Clamped(float v) const {
  // Sorted because std::clamp needs lo <= hi; a reversed range such as 10..0 then works, with 10
  // at the left end.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  const float next = Clamped(v);
  const bool changed = next != value_;
  value_ = next;
  // Runs even when the value is unchanged, since the range or rects may have been altered, and
  // before the event, so listeners find the slider up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform *fill = fillRect.get()) {
    auto *image = fill->GetComponent<Image>();
    if (image && image->type == ImageType::Filled) {
      image->fillAmount = n;
    } else {
      fill->SetAnchors({0, fill->anchorMin().y}, {n, fill->anchorMax().y});
    }
  }
  if (RectTransform *handle = handleRect.get())
    handle->SetAnchors({n, handle->anchorMin().y}, {n, handle->anchorMax().y});
}

RectTransform *Slider::Track() const {
  for (const RectTransform *part : {handleRect.get(), fillRect.get()}) {
    if (!part) continue;
    if (const Transform *parent = part->transform()->parent())
      if (auto *rt = parent->gameObject()->GetComponent<RectTransform>()) return rt;
  }
  return nullptr;
}

void Slider::FollowFinger(Vec2 screen) {
  const RectTransform *track = Track();
  Vec2 local;
  if (!track || !track->ScreenPointToLocalPoint(screen, local)) return;
  const Rect r = track->rect();
  if (r.width <= 0) return;
  // On a track with x -100 and width 200, a finger at local x 50 gives 0.75; less a grab offset of
  // 0.05 that is 0.7, or 7 in a range of 0..10.
  SetNormalizedValue((local.x - r.x) / r.width - grabOffset_);
}

void Slider::OnPointerDown(const PointerEventData &eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  // Cleared on each accepted press, or a press on the bare track would inherit the last grab's
  // offset.
  grabOffset_ = 0;
  const RectTransform *handle = handleRect.get();
  const RectTransform *track = Track();
  Vec2 onTrack;
  if (handle && track && handle->ContainsScreenPoint(eventData.position) &&
      track->ScreenPointToLocalPoint(eventData.position, onTrack) && track->rect().width > 0) {
    // Where the finger sits on the track, less where the handle's centre sits.
    const Rect r = track->rect();
    const float finger = (onTrack.x - r.x) / r.width;
    grabOffset_ = finger - normalizedValue();
    return;
  }
  FollowFinger(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData &eventData) {
  eventData.useDragThreshold = false;
}

void Slider::OnDrag(const PointerEventData &eventData) {
  // Checked again here because the control may be switched off in the middle of a drag.
  if (IsInteractable()) FollowFinger(eventData.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  SetValueWithoutNotify(value_);
}

// Again once the builder has wired the rects and the range.
void Slider::Start() { SetValueWithoutNotify(value_); }

} // namespace engine::ui
