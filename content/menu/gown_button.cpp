#include "content/menu/gown_button.h"

#include "content/common/ui_kit.h"
#include "content/menu/menu_ui.h"
#include "content/wardrobe/wardrobe_table.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/rewards/gown_reward_script.h"
#include "game/story/game_manager.h"

namespace content::menu {

namespace {
constexpr float kIconInset = 0.78f; // the gown's share of the button
} // namespace

void AddSpecialDressButton(game::GameManager &gm, engine::Transform *parent,
                           const engine::ui::RectDef &rect) {
  const float size = rect.sizeDelta.x;
  engine::ui::Image *button = kit::AddImage(
      kSpecialDressButtonName, parent, rect,
      Art("gown_button", static_cast<int>(size), static_cast<int>(rect.sizeDelta.y)), true);
  // The level's gown, as its sticker; GameManager puts the level's icon here when it starts.
  engine::ui::Image *icon =
      kit::AddImage("DressIcon", button->transform(),
                    shell::Centered({0, 0}, {size * kIconInset, size * kIconInset}), nullptr);
  icon->preserveAspect = true;
  engine::ui::Image *badge = kit::AddImage(
      "VideoBadge", button->transform(),
      shell::Centered({size * 0.32f, -size * 0.36f}, {size * 0.5f, size * 0.38f}),
      Art("video_badge", static_cast<int>(size * 0.5f), static_cast<int>(size * 0.38f)));
  auto *script = button->gameObject()->AddComponent<game::SpecialDressRewardScript>();
  script->rewradIcon = badge->gameObject();
  script->dressIconImage = icon;
  gm.rewardBtnDressImg = icon;

  engine::SpriteLibrary &library = engine::SpriteLibrary::Current();
  for (const wardrobe::WardrobeItem &dress : wardrobe::SpecialDresses()) {
    gm.specialDresses.push_back(library.Get(dress.wornSprite));
    gm.specialDresses_Icons.push_back(library.Get(dress.stickerSprite));
  }
  // A state past the story has no level number to choose by: it keeps the first gown.
  if (!gm.specialDresses_Icons.empty()) icon->sprite = gm.specialDresses_Icons.front();
}

} // namespace content::menu
