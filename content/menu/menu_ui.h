// The menu's look: panels over a veil, round icon buttons and the names scripts address.
// Art is menu/NAME.svg; texts and pills come from the shell's kit.
//
// Object names below are the ones scripts address (see docs/automation.md).
#pragma once

#include "content/shell/shell_ui.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
}
} // namespace engine

namespace content::menu {

inline constexpr const char *kSettingsButtonName = "SettingsButton";
inline constexpr const char *kMusicToggleName = "MusicToggle";
inline constexpr const char *kSoundToggleName = "SoundToggle";
inline constexpr const char *kHapticsToggleName = "HapticsToggle";
inline constexpr const char *kCloseButtonName = "CloseButton";
inline constexpr const char *kExitYesButtonName = "ExitYesButton";
inline constexpr const char *kExitNoButtonName = "ExitNoButton";
inline constexpr const char *kShopButtonName = "ShopButton";
inline constexpr const char *kShopVideoButtonName = "ShopVideoButton";
inline constexpr const char *kRateButtonName = "RateButton";
inline constexpr const char *kRateStarPrefix = "RateStar_"; // RateStar_1 … RateStar_5
inline constexpr const char *kDollHouseButtonName = "DollHouseButton";
inline constexpr const char *kSpecialDressButtonName = "SpecialDressButton";

inline constexpr content::kit::ArtFolder Art{"menu"};
using kit::kStretch;

// A hidden panel over the whole screen: a veil that takes every press, a card of `cardHeight`
// above the bottom advert with `title` in its header, and a CloseButton in the header's corner. The root has a canvas
// group at alpha 0 for the dialogue fade; its components are added by the caller.
struct Panel {
  engine::GameObject *root = nullptr;
  engine::Transform *card = nullptr;
  engine::ui::Button *close = nullptr;
};
Panel AddPanel(const char *name, engine::Transform *canvas, const std::string &title,
               float cardHeight);

// A round button of menu/`art` at `size` pixels, with a click sound.
engine::ui::Button *AddRoundButton(const char *name, engine::Transform *parent, engine::Vec2 offset,
                                   float size, const char *art);

} // namespace content::menu
