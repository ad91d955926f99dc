// The engine's test scene: one of every engine feature a player can touch, so a screenshot, a
// scenario script or a person at the window can see the engine work before any game content.
//
//   world: a camera, a dress sticker the finger drags (it tweens home when let go), a drop zone
//          that logs and tints when the sticker enters and leaves it, an animated star whose
//          "Pulse" trigger plays a clip with an animation event, and a particle burst;
//   UI:    a title, a button (sound, toast, haptic, pulse, burst), a volume slider with its
//          value in a text, and a hint label.
#pragma once

namespace content::engine_test {

// Object names that scripts and tests address (`tap @PlayButton`).
inline constexpr const char *kDressName = "Dress";
inline constexpr const char *kZoneName = "Zone";
inline constexpr const char *kStarName = "Star";
inline constexpr const char *kButtonName = "PlayButton";
inline constexpr const char *kSliderName = "VolumeSlider";
inline constexpr const char *kVolumeTextName = "VolumeText";

// Builds the scene into the active world; registered as a scene builder.
void BuildScene();

} // namespace content::engine_test
