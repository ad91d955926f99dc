// The slider of an episode that takes one (the dance's speed, the kiss), with its pointing hint,
// on the episode's bubble canvas.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"

namespace content::episode_kit {

struct EpisodeSlider {
  engine::ui::Slider *slider = nullptr; // its object is `name`, hidden until the story shows it
  engine::GameObject *hint = nullptr;   // the hand over its knob, hidden
};

// A wide slider low on the screen (`y` pixels above the screen's middle), value `value`.
EpisodeSlider AddEpisodeSlider(engine::Transform *canvas, const char *name, const char *hintName,
                               float y, float value);

} // namespace content::episode_kit
