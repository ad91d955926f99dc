#include "content/menu/main_menu_scene.h"

#include "content/economy/coin_objects.h"
#include "content/menu/menu_ui.h"
#include "content/menu/screen_panels.h"
#include "content/shell/shell_scenes.h"
#include "engine/core/game_object.h"
#include "engine/platform/toast.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menu/ui_manager.h"
#include "game/shell/scene_names.h"

namespace content::menu {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using shell::Centered;

constexpr const char *kDollHouseSoonText = "The doll house is being decorated. Come back soon!";

ui::RectDef AtTopLeft(engine::Vec2 offset, engine::Vec2 size) {
  return {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .anchoredPosition = offset, .sizeDelta = size};
}

void AddTitle(Transform *canvas) {
  kit::AddImage("TitleArt", canvas, Centered({0, 600}, {560, 420}), shell::Art("title", 560, 420));
  kit::AddText("Title", canvas, Centered({0, 330}, {1000, 140}), "Sticker Book", 112,
               shell::colors::kInk, true);
}

void AddButtons(Transform *canvas, const ScreenManager &screen) {
  game::UiManager *manager = screen.manager;
  shell::AddPillButton(shell::kPlayButtonName, canvas, Centered({0, -480}, {620, 180}),
                       "button_pink", "Play", 76)
      ->onClick.AddListener(manager, &game::UiManager::PlayBtnMainMenu);
  ui::Button *battle =
      shell::AddPillButton(shell::kBattleButtonName, canvas, Centered({0, -680}, {560, 150}),
                           "button_lilac", "Battle", 62);
  battle->onClick.AddListener(manager, &game::UiManager::BattleButton);
  battle->gameObject()->SetActive(false); // the screen manager shows it with ShowBattleMode
  manager->battleButton = battle->gameObject();

  AddRoundButton(kSettingsButtonName, canvas, {430, 850}, 150, "icon_settings")
      ->onClick.AddListener(manager, &game::UiManager::OpenSettingsPanel);
  AddRoundButton(kShopButtonName, canvas, {-360, -860}, 160, "icon_shop")
      ->onClick.AddListener(manager, &game::UiManager::ShopOpen);
  AddRoundButton(kDollHouseButtonName, canvas, {0, -860}, 160, "icon_house")
      ->onClick.AddListener([] { engine::Toast::Show(kDollHouseSoonText); });
  GameObject *rate = screen.ratePanel;
  AddRoundButton(kRateButtonName, canvas, {360, -860}, 160, "icon_rate")
      ->onClick.AddListener(rate, [rate] { rate->SetActive(true); });
}

} // namespace

void BuildMainMenuScene() {
  Transform *canvas = shell::AddScreen("MainMenuCanvas")->transform();
  AddTitle(canvas);
  economy::AddCoinCounter(canvas, AtTopLeft({200, -90}, {320, 100}));
  const ScreenManager screen = AddScreenManager(game::SceneNames::MainMenu);
  AddButtons(canvas, screen);
  shell::AddFadeCover();
}

} // namespace content::menu
