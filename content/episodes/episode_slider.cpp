/*
 * Builds a hidden slider object that holds a clear press area, a track, a fill and a knob, with
 * the hint hung under the knob. The slider component is added once its parts exist and is pointed
 * at the fill and the knob. The caller gets back the slider and the hint, to show each at its own
 * moment.
 */
#include "content/episodes/episode_slider.h"

#include "content/common/ui_kit.h"
#include "engine/ui/rect_transform.h"

namespace content::episode_kit {

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

constexpr content::kit::ArtFolder kEpisodeArt{"episodes"};
constexpr Color kSliderTrack = Color::FromBytes(255, 255, 255);
constexpr Color kSliderFill = Color::FromBytes(242, 123, 160);

} // namespace

EpisodeSlider AddEpisodeSlider(engine::Transform *canvas, const char *name, const char *hintName,
                               float y, float value) {
  // The slider's own rect is what a press lands on: taller than the bar, for a finger.
  GameObject *go =
      ui::CreateUiObject(name, canvas, {.anchoredPosition = {0, y}, .sizeDelta = {760, 130}});
  go->AddComponent<ui::Image>()->SetColor(Color::Clear());
  // The anchors span the parent's width at half its height, so a width delta of 0 gives a bar 760
  // wide; its 36 of height sits centred in the 130 of the press area.
  const ui::RectDef bar{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {0, 36}};
  content::kit::AddImage("Track", go->transform(), bar, nullptr)->SetColor(kSliderTrack);
  ui::Image *fill = content::kit::AddImage("Fill", go->transform(), bar, nullptr);
  fill->SetColor(kSliderFill);
  ui::Image *knob = content::kit::AddImage("Handle", go->transform(), {.sizeDelta = {120, 120}},
                                           kEpisodeArt("slider_knob", 120, 120));
  auto *slider = go->AddComponent<ui::Slider>();
  slider->fillRect = fill->GetComponent<ui::RectTransform>();
  slider->handleRect = knob->GetComponent<ui::RectTransform>();
  slider->SetValueWithoutNotify(value);
  // Under the knob's track, pointing up at it; it rides with the handle.
  ui::Image *hint = content::kit::AddImage(
      hintName, knob->transform(), {.anchoredPosition = {30, -150}, .sizeDelta = {130, 162}},
      content::kit::ArtFolder{"gameplay"}("pointing_hand", 130, 162));
  // Switched off on its own, besides being under a hidden parent: showing the slider later does
  // not bring up the hint with it.
  hint->gameObject()->SetActive(false);
  go->SetActive(false);
  return {.slider = slider, .hint = hint->gameObject()};
}

} // namespace content::episode_kit
