/*
 * Assembles the main menu on one canvas: title, coin counter, diary, buttons and fade cover. The
 * screen manager is created before the diary and the buttons, because their presses are routed to
 * its UiManager or to the rate panel that comes with it. The diary and Play both end in
 * PlayBtnMainMenu, so the two ways into the story stay alike.
 */
#include "content/menu/main_menu_scene.h"

#include "content/diary/diary_screen.h"
#include "content/economy/coin_objects.h"
#include "content/menu/menu_ui.h"
#include "content/menu/screen_panels.h"
#include "content/shell/shell_scenes.h"
#include "engine/core/game_object.h"
#include "engine/platform/toast.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menu/ui_manager.h"
#include "game/shell/scene_names.h"

namespace content::menu {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using shell::Centered;

constexpr float kDiaryY = 170, kDiaryScale = 0.8f; // between the title and Play
constexpr const char *kDollHouseSoonText = "The doll house is being decorated. Come back soon!";

// Both anchors sit on the parent's top left corner, so a positive x moves right and a negative y
// moves down into the screen, as in {200, -90} for the coin counter.
ui::RectDef AtTopLeft(engine::Vec2 offset, engine::Vec2 size) {
  return {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = offset, .sizeDelta = size};
}

void AddTitle(Transform *canvas) {
  kit::AddText("Title", canvas, Centered({0, 720}, {900, 130}), "Sticker Book", 100,
               shell::colors::kInk, true);
}

// The diary of the stories played so far, open at the current one: its card plays it, as Play
// does.
void AddDiary(Transform *canvas, game::UiManager &manager) {
  engine::GameObject *diary =
      diary::AddMenuDiary(canvas, [menu = engine::Ref<game::UiManager>(&manager)] {
        // The diary holds a weak reference, not the raw pointer, so a press that comes after the
        // manager is gone does nothing.
        if (game::UiManager *live = menu.get()) live->PlayBtnMainMenu();
      });
  diary->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, kDiaryY});
  diary->transform()->SetLocalScale({kDiaryScale, kDiaryScale, 1});
}

// Everything stays above the bottom banner advert (168 px).
void AddButtons(Transform *canvas, const ScreenManager &screen) {
  // The column is tightly packed: Play ends at y -415 (-330 less half of 170) and Battle starts at
  // -440, which leaves 25 units. Check the neighbours when changing a size.
  game::UiManager *manager = screen.manager;
  shell::AddPillButton(shell::kPlayButtonName, canvas, Centered({0, -330}, {620, 170}),
                       "button_pink", "Play", 72)
      ->onClick.AddListener(manager, &game::UiManager::PlayBtnMainMenu);
  ui::Button *battle =
      shell::AddPillButton(shell::kBattleButtonName, canvas, Centered({0, -510}, {520, 140}),
                           "button_lilac", "Battle", 62);
  battle->onClick.AddListener(manager, &game::UiManager::BattleButton);
  battle->gameObject()->SetActive(false); // the screen manager shows it with ShowBattleMode
  manager->battleButton = battle->gameObject();

  AddRoundButton(kSettingsButtonName, canvas, {430, 850}, 150, "icon_settings")
      ->onClick.AddListener(manager, &game::UiManager::OpenSettingsPanel);
  AddRoundButton(kShopButtonName, canvas, {-360, -690}, 160, "icon_shop")
      ->onClick.AddListener(manager, &game::UiManager::ShopOpen);
  AddRoundButton(kDollHouseButtonName, canvas, {0, -690}, 160, "icon_house")
      ->onClick.AddListener([] { engine::Toast::Show(kDollHouseSoonText); });
  // The pointer is copied out because the listener runs long after this function has returned,
  // when the caller's ScreenManager no longer exists. Capturing `screen` by reference would
  // dangle.
  GameObject *rate = screen.ratePanel;
  AddRoundButton(kRateButtonName, canvas, {360, -690}, 160, "icon_rate")
      ->onClick.AddListener(rate, [rate] { rate->SetActive(true); });
}

} // namespace

void BuildMainMenuScene() {
  Transform *canvas = shell::AddScreen("MainMenuCanvas")->transform();
  AddTitle(canvas);
  economy::AddCoinCounter(canvas, AtTopLeft({200, -90}, {320, 100}));
  const ScreenManager screen = AddScreenManager(game::SceneNames::MainMenu);
  AddDiary(canvas, *screen.manager);
  AddButtons(canvas, screen);
  shell::AddFadeCover();
}

} // namespace content::menu
