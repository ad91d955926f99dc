// Screen pieces of the episodes that change place or take a slider: the cover a scene change
// fades through, and a slider with its pointing hint. Both sit on the episode's bubble canvas.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace content::episode_kit {

// The full-screen cover, clear (alpha 0) and not taking presses; drawn over the bubbles.
engine::ui::Image *AddFadeCover(engine::Transform *canvas);

struct EpisodeSlider {
  engine::ui::Slider *slider = nullptr; // its object is `name`, hidden until the story shows it
  engine::GameObject *hint = nullptr;   // the hand over its knob, hidden
};

// A wide slider low on the screen (`y` pixels above the screen's middle), value `value`.
EpisodeSlider AddEpisodeSlider(engine::Transform *canvas, const char *name, const char *hintName,
                               float y, float value);

} // namespace content::episode_kit
