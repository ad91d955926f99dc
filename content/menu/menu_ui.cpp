#include "content/menu/menu_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/shell/button_click_sound.h"

namespace content::menu {

namespace ui = engine::ui;
using engine::GameObject;
using shell::Centered;

namespace {
constexpr float kCardWidth = 900;
// The bottom medium-rectangle advert a dialogue shows (300 x 250 dp, 750 px high) reaches up to
// here, in canvas units from the screen's centre: a card sits above it.
constexpr float kMrecTop = -210, kMrecGap = 20;
constexpr float kHeaderCentre =
    0.08f; // the card art's pink band, as a share of its height from the top
} // namespace

ui::Button *AddRoundButton(const char *name, engine::Transform *parent, engine::Vec2 offset,
                           float size, const char *art) {
  ui::Image *image = kit::AddImage(name, parent, Centered(offset, {size, size}),
                                   Art(art, static_cast<int>(size), static_cast<int>(size)), true);
  auto *button = image->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = image;
  auto *click = image->gameObject()->AddComponent<game::ButtonClickSound>();
  button->onClick.AddListener(click, &game::ButtonClickSound::Play);
  return button;
}

Panel AddPanel(const char *name, engine::Transform *canvas, const std::string &title,
               float cardHeight) {
  GameObject *root = ui::CreateUiObject(name, canvas, kStretch);
  // Hidden before anything is added, so no panel opens while the scene is built.
  root->SetActive(false);
  root->AddComponent<ui::CanvasGroup>()->alpha = 0;
  kit::AddImage("Veil", root->transform(), kStretch, Art("dim", 8, 8), true);
  ui::Image *card =
      kit::AddImage("Card", root->transform(),
                    Centered({0, kMrecTop + kMrecGap + cardHeight / 2}, {kCardWidth, cardHeight}),
                    Art("panel", static_cast<int>(kCardWidth), static_cast<int>(cardHeight)), true);
  const float headerY = cardHeight * (0.5f - kHeaderCentre);
  kit::AddText("Title", card->transform(), Centered({0, headerY}, {700, 110}), title, 58,
               shell::colors::kInk, true);
  ui::Button *close = AddRoundButton(kCloseButtonName, card->transform(),
                                     {kCardWidth / 2 - 70, headerY}, 110, "icon_close");
  return {root, card->transform(), close};
}

} // namespace content::menu
