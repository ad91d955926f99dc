/*
 * Builds the reward chest as a tree of UI objects and hands its parts to one UnlockItemScript,
 * which receives the taps through OnChestTapped. The script sits on a root that is left active,
 * while the pictures hang under a panel that starts switched off. Nothing moves here: the builder
 * sets the starting layout, the spot the item is headed for and the pictures to choose from.
 */
#include "content/makeup/reward_chest.h"

#include "content/common/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/makeup/unlock_item_script.h"

namespace content::makeup {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
namespace ui = engine::ui;
using kit::AddImage;
using kit::kStretch;

constexpr kit::ArtFolder ChestArt{"makeup"};
constexpr int kChestCanvasOrder = 40; // over the gameplay screen

ui::RectDef ChestRect(Vec2 position, Vec2 size) {
  return {.anchoredPosition = position, .sizeDelta = size};
}

ui::CanvasGroup *AddGroupTo(GameObject &object) { return object.AddComponent<ui::CanvasGroup>(); }

// Both sets of padlocks use the same two places, x -300 and 300 at y 260, so swapping the closed
// set for the opened one changes the art without shifting anything.
GameObject *AddLocks(const char *name, Transform *parent, const char *art) {
  GameObject *locks = ui::CreateUiObject(name, parent, kStretch);
  for (float x : {-300.0f, 300.0f})
    AddImage("Padlock", locks->transform(), ChestRect({x, 260}, {160, 190}),
             ChestArt(art, 160, 190));
  return locks;
}

} // namespace

void AddRewardChest(game::TubeAndTissueDragController *tube) {
  GameObject *canvas = ui::CreateCanvas("ChestCanvas", {.sortingOrder = kChestCanvasOrder});
  GameObject *root = ui::CreateUiObject("RewardChest", canvas->transform(), kStretch);
  auto *chest = root->AddComponent<game::UnlockItemScript>();
  GameObject *panel = ui::CreateUiObject("ChestPanel", root->transform(), kStretch);
  chest->mainCanvasGroup = AddGroupTo(*panel);
  Transform *screen = panel->transform();

  ui::Image *dim = AddImage("Dim", screen, kStretch, nullptr, true);
  dim->SetColor(Color::FromBytes(70, 50, 90).WithAlpha(0.75f));
  chest->rotatingGlow =
      AddImage("Glow", screen, ChestRect({0, 250}, {640, 640}), ChestArt("glow", 640, 640))
          ->transform();
  kit::AddText("Title", screen, ChestRect({0, 700}, {900, 120}), "New makeup unlocked!", 64,
               Color::White(), true);

  // The item has no sprite yet. At half scale its 300 units shrink to 150, so around y -170 it
  // spans -245 to -95, within the box's -470 to -50.
  ui::Image *item = AddImage("UnlockedItem", screen, ChestRect({0, -170}, {300, 300}), nullptr);
  item->preserveAspect = true;
  item->transform()->SetLocalScale({0.5f, 0.5f, 1});
  chest->unlockedItemTr = item->transform();
  chest->rewardItemUnlockedImgs.emplace_back(item);
  // An empty marker without a picture, 420 units above the item's start and centred on the glow.
  // Move it together with the glow.
  chest->unlockedItemTargetTr =
      ui::CreateUiObject("ItemTarget", screen, ChestRect({0, 250}, {300, 300}))->transform();

  // The box has a group of its own, and so do its inside and front, so the whole chest or a single
  // layer can be faded. The positions of the layers are relative to the box: the lid's 130 is -130
  // on the panel.
  GameObject *box = ui::CreateUiObject("Box", screen, ChestRect({0, -260}, {440, 420}));
  chest->boxTr = AddGroupTo(*box);
  ui::Image *inside = AddImage("Inside", box->transform(), ChestRect({0, 60}, {420, 260}),
                               ChestArt("chest_inside", 420, 260));
  chest->boxInsideLayer = AddGroupTo(*inside->gameObject());
  ui::Image *front = AddImage("Front", box->transform(), ChestRect({0, -60}, {420, 220}),
                              ChestArt("chest_front", 420, 220));
  chest->boxBaseFront = AddGroupTo(*front->gameObject());
  chest->boxLidTr = AddImage("Lid", box->transform(), ChestRect({0, 130}, {440, 200}),
                             ChestArt("chest_lid", 440, 200))
                        ->transform();

  GameObject *locked = ui::CreateUiObject("LockedPanel", screen, kStretch);
  chest->lockedPanelHud = AddGroupTo(*locked);
  chest->closedLocks = AddLocks("ClosedLocks", locked->transform(), "padlock")->transform();
  GameObject *opened = AddLocks("OpenedLocks", locked->transform(), "padlock_open");
  opened->SetActive(false);
  chest->openedLocks = opened->transform();

  ui::Text *tap = kit::AddText("TapToContinue", screen, ChestRect({0, -700}, {800, 110}),
                               "Tap to continue", 54, Color::White(), true);
  chest->tapToContinueText = AddGroupTo(*tap->gameObject());

  ui::Image *catcher = AddImage("ChestButton", screen, kStretch, nullptr, true);
  // The image is there to take the tap, so it is fully transparent but still covers the panel.
  catcher->SetColor(Color::Clear());
  auto *button = catcher->gameObject()->AddComponent<ui::Button>();
  button->targetGraphic = catcher;
  button->onClick.AddListener(chest, &game::UnlockItemScript::OnChestTapped);

  engine::SpriteLibrary &library = engine::SpriteLibrary::Current();
  // These pictures are wider than high, 300 by 218 or 196. The item's square frame shows them
  // undistorted because preserveAspect is set on it.
  chest->eyeShade = library.GetSized("makeup/eye_shades_reward", 300, 218);
  chest->eyeLash = library.GetSized("makeup/lashes_reward", 300, 218);
  chest->eyeLens = library.GetSized("dolls/face/lenses_sky", 300, 196);
  chest->tubeController = tube;
  // Only the panel is switched off. The root with the script remains active, and the button goes
  // with the panel, so a hidden chest takes no taps.
  panel->SetActive(false);
}

} // namespace content::makeup
