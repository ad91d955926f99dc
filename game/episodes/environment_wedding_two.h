// The wedding, second half: the bride from the first half and her love, dressed by the player,
// draw together as the kiss slider fills; the kiss comes at the slider's first move or when it
// passes 0.8 by itself, whichever is first, and the episode ends once, a little later.
//
// Index: scene-wired · activities · life cycle
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/slider.h"
#include "game/episodes/environment_base_class.h"

namespace game {

class Environment_Wedding_Two
    : public engine::Behaviour<Environment_Wedding_Two, EnvironmentBaseClass> {
public:
  static constexpr float kSliderFillSeconds = 2; // the slider runs from 0 to 1 by itself
  static constexpr float kKissAt = 0.8f;         // the value that kisses without the player
  static constexpr float kEndAfterAutoKiss = 1, kEndAfterSliderKiss = 3; // seconds
  static constexpr float kApproachAfterEnd = 2; // the two keep drawing together this long
  static constexpr int kKissSortingOrder = 62;  // the doll in front of the bride for the kiss

  // ---- scene-wired ----------------------------------------------------------------------------
  engine::Ref<engine::Transform> ashlyCharacterTr; // the bride's slot; the doll's is characterTr
  engine::Ref<engine::Transform> kissSliderTr;     // the kiss slider, hidden until it shows
  engine::Ref<engine::Transform> characterKissPosition, jonKissPosition; // where they kiss
  engine::Ref<engine::GameObject> handIndicator, kissVfx;

  // ---- run-time -------------------------------------------------------------------------------
  engine::Ref<engine::ui::Slider> kissSlider; // the slider under kissSliderTr
  engine::Ref<engine::SortingGroup> jonLayer; // the level doll's, brought forward for the kiss
  bool isApproaching = false, isKissed = false;

  // ---- activities -----------------------------------------------------------------------------
  // The slider shows and fills by itself while the two draw together.
  void ShowDancingSlider();
  void OnSliderChanged(float value);
  // The end: the hint of the story is reset, the slider hides, the episode's end is raised and
  // the story advances. Only the kiss schedules it, once.
  void TaskCompleted();

protected:
  void Awake() override;
  void Update() override;

private:
  // The first of the two ways to the kiss plays it and schedules the end; the other does
  // nothing, so the story advances once.
  void Kiss(float endAfter);
};

} // namespace game
