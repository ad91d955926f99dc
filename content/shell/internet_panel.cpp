// The no-internet panel's template: a dimmed screen over everything with a card saying the game
// needs a connection, a retry button and a help button.
#include "content/shell/shell_scenes.h"
#include "content/shell/shell_ui.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "monetization/facade/configurations.h"
#include "monetization/internet/internet_panel_object.h"

namespace content::shell {

namespace ui = engine::ui;
using Monetization::Runtime::InternetPanelConfiguration;
using Monetization::Runtime::InternetPanelObject;

namespace {

// Over the privacy panel (a first launch can go offline under it), under the consent form.
constexpr int kInternetPanelSortingOrder = 2500;

void BuildInternetPanel(engine::GameObject &root, const InternetPanelConfiguration &config) {
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::CanvasScaler>();
  root.AddComponent<ui::Canvas>()->sortingOrder = kInternetPanelSortingOrder;
  auto *panel = root.AddComponent<InternetPanelObject>();
  panel->configuration = config;

  // Takes every press that misses the card: the game underneath waits.
  ui::CreateUiObject("Dim", root.transform(), kStretch)
      ->AddComponent<ui::Image>()
      ->SetColor(colors::kDim);
  engine::GameObject *card =
      ui::CreateUiObject("Card", root.transform(), Centered({0, 0}, {920, 900}));
  card->AddComponent<ui::Image>()->sprite = Art("card", 920, 900);
  engine::Transform *c = card->transform();
  AddText("Title", c, Centered({0, 270}, {820, 90}), "No internet", 72, colors::kInk, true);
  AddText("Body", c, Centered({0, 90}, {780, 200}),
          "The game needs a connection. Check your Wi-Fi or mobile data, then try again.", 40,
          colors::kInk);
  AddPillButton(kInternetRetryButtonName, c, Centered({0, -130}, {600, 170}), "button_mint",
                "Retry", 68)
      ->onClick.AddListener(panel, &InternetPanelObject::PanelRetryButton);
  AddPillButton(kInternetHelpButtonName, c, Centered({0, -320}, {600, 130}), "button_lilac", "Help",
                52)
      ->onClick.AddListener(panel, &InternetPanelObject::ShowToast);
}

} // namespace

void RegisterInternetPanel(engine::Assets &assets) {
  const auto config = InternetPanelConfiguration::Load();
  if (config.PanelPath.empty()) return; // nothing asks for a panel without an address
  assets.RegisterTemplate(config.PanelPath,
                          [config](engine::GameObject &root) { BuildInternetPanel(root, config); });
}

} // namespace content::shell
