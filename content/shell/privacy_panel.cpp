// The privacy panel's template: a dimmed screen with a card holding a short privacy text, the
// two legal-page links and the accept button. Drawn above every scene's own canvases.
#include "content/shell/shell_scenes.h"
#include "content/shell/shell_ui.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "monetization/consent/privacy_configuration.h"
#include "monetization/consent/privacy_policy_panel.h"

namespace content::shell {

namespace ui = engine::ui;
using Monetization::Runtime::PrivacyPolicyPanel;

namespace {

// Above the fade cover's 1000, so the panel shows over it, and below the no-internet panel's 2500,
// which can cover this one in turn.
constexpr int kPanelSortingOrder = 2000;

constexpr const char *kPrivacyText =
    "Your progress is saved on this device only.\n\n"
    "To keep the game free we show adverts and count how the game is played, without your "
    "name. Our advertising partners may use your device's advertising ID.";

// Fills the template's root object. The PrivacyPolicyPanel goes on the root before the card is
// built, since the three buttons at the end need its pointer as their listener target.
void BuildPanel(engine::GameObject &root) {
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<ui::CanvasScaler>();
  auto *canvas = root.AddComponent<ui::Canvas>();
  canvas->sortingOrder = kPanelSortingOrder;
  auto *panel = root.AddComponent<PrivacyPolicyPanel>();
  panel->m_Canvas = canvas;

  // Takes every press that misses the card, so nothing underneath reacts before acceptance.
  ui::CreateUiObject("Dim", root.transform(), kStretch)
      ->AddComponent<ui::Image>()
      ->SetColor(colors::kDim);

  engine::GameObject *card =
      ui::CreateUiObject("Card", root.transform(), Centered({0, -20}, {920, 1240}));
  // Child offsets count from the card's centre, so its 1240 height runs from 620 down to -620.
  // Accept, 170 high at -480, ends at -565 and stays 55 inside the lower edge.
  card->AddComponent<ui::Image>()->sprite = Art("card", 920, 1240);
  engine::Transform *c = card->transform();
  auto *badge =
      ui::CreateUiObject("Badge", c, Centered({0, 430}, {180, 196}))->AddComponent<ui::Image>();
  badge->sprite = Art("shield", 180, 196);
  badge->raycastTarget = false;
  AddText("Title", c, Centered({0, 260}, {820, 90}), "Your privacy", 72, colors::kInk, true);
  ui::Text *body =
      AddText("Body", c, Centered({0, -10}, {780, 400}), kPrivacyText, 40, colors::kInk);
  // Starts the text at the top of its 400-high box, so a shorter text leaves its gap above the
  // links and not under the title.
  body->alignment = engine::TextAlign::UpperCenter;

  AddPillButton(kPrivacyLinkName, c, Centered({-200, -300}, {360, 110}), "button_lilac",
                "Privacy Policy", 36)
      ->onClick.AddListener(panel, &PrivacyPolicyPanel::VisitLink);
  AddPillButton(kTermsLinkName, c, Centered({200, -300}, {360, 110}), "button_lilac",
                "Terms of Use", 36)
      ->onClick.AddListener(panel, &PrivacyPolicyPanel::VisitTermLink);
  AddPillButton(kAcceptButtonName, c, Centered({0, -480}, {600, 170}), "button_mint", "Accept", 68)
      ->onClick.AddListener(panel, &PrivacyPolicyPanel::Accept);
}

} // namespace

// Reads the address once, at registration. BuildPanel needs nothing from the configuration, so it
// is passed as a plain function without a captured copy.
void RegisterPrivacyPanel(engine::Assets &assets) {
  const auto config = Monetization::Runtime::PrivacyConfiguration::Load();
  if (config.PanelPath.empty()) return; // the settings asset has said what is wrong
  assets.RegisterTemplate(config.PanelPath, BuildPanel);
}

} // namespace content::shell
