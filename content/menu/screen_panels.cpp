// Index: settings · exit · no video, no internet · shop · rating · AddScreenManager
#include "content/menu/screen_panels.h"

#include "content/menu/menu_ui.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/exit_dialogue.h"
#include "game/menu/internet_connection_checker.h"
#include "game/menu/no_video_panel.h"
#include "game/menu/settings_panel.h"
#include "game/menu/ui_manager.h"
#include "game/menu/warning_dialogue.h"
#include "game/rewards/rate_panel_script.h"
#include "game/rewards/shop_script.h"

#include <string>

namespace content::menu {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using shell::Centered;
namespace colors = shell::colors;

// Under the fade cover (1000) and the runtime's panels.
constexpr int kPanelsSortingOrder = 900;

// The box is centred on y, measured from the card's centre, so half of height lies on either side.
// With y 70 and the default 200 it spans -30 to 170. Check that span against the neighbours when
// either number changes.
void AddLine(Transform *card, float y, std::string text, float height = 200) {
  kit::AddText("Message", card, Centered({0, y}, {760, height}), std::move(text), 48,
               colors::kSoftInk);
}

// Works for a component whose class offers ClosePanel. Dialogue is named outright in AddListener
// because, where ClosePanel is inherited, the member pointer has the base class's type and
// deduction could not settle on one class.
template <class Dialogue> void CloseWith(ui::Button *button, Dialogue *dialogue) {
  button->onClick.template AddListener<Dialogue>(dialogue, &Dialogue::ClosePanel);
}

// ---- settings -----------------------------------------------------------------------------------

// A switch: its round button, the cross over it while off, and its caption.
ui::Image *AddSwitch(game::SettingsPanel &panel, Transform *card, const char *name, float x,
                     const char *art, const char *caption, void (game::SettingsPanel::*click)()) {
  // Measured from the card's centre, the button covers y 50 to 250 and the caption below it -25 to
  // 45, which leaves 5 units between them.
  ui::Button *button = AddRoundButton(name, card, {x, 150}, 200, art);
  // AddRoundButton has already added the click sound as a listener, so this is the button's second
  // one.
  button->onClick.AddListener(&panel, click);
  ui::Image *cross = kit::AddImage("Cross", button->transform(), kStretch, Art("cross", 200, 200));
  // Hidden by alpha, not by deactivating the object, so a switch looks on until something raises
  // the cross's alpha. The returned image is what the settings panel keeps for that.
  cross->SetColor(engine::Color::White().WithAlpha(0));
  kit::AddText("Caption", card, Centered({x, 10}, {260, 70}), caption, 42, colors::kInk, true);
  return cross;
}

// The three switches stand 260 apart and are 200 wide, so they leave gaps of 60 and reach 360 to
// either side, inside the 900-wide card. The lower pill ends at -365, 65 above the card's bottom
// edge at -430; a further row needs a taller card.
GameObject *AddSettingsPanel(Transform *canvas) {
  Panel panel = AddPanel("SettingsPanel", canvas, "Settings", 860);
  auto *settings = panel.root->AddComponent<game::SettingsPanel>();
  // The crosses are handed over by field, so each must be paired with its own handler: a swapped
  // pair would still compile and show the wrong state.
  settings->musicCross = AddSwitch(*settings, panel.card, kMusicToggleName, -260, "icon_music",
                                   "Music", &game::SettingsPanel::OnMusicBtnClick);
  settings->soundCross = AddSwitch(*settings, panel.card, kSoundToggleName, 0, "icon_sound",
                                   "Sound", &game::SettingsPanel::OnSoundFxBtnClick);
  settings->hapticCross = AddSwitch(*settings, panel.card, kHapticsToggleName, 260, "icon_haptics",
                                    "Haptics", &game::SettingsPanel::OnHapticBtnClick);
  shell::AddPillButton("PrivacyPolicyLink", panel.card, Centered({0, -140}, {620, 130}),
                       "button_lilac", "Privacy Policy", 50)
      ->onClick.AddListener(settings, &game::SettingsPanel::OnPrivacyBtnClick);
  shell::AddPillButton("TermsOfUseLink", panel.card, Centered({0, -300}, {620, 130}), "button_mint",
                       "Terms of Use", 50)
      ->onClick.AddListener(settings, &game::SettingsPanel::OnTermsOfUseBtnClick);
  CloseWith(panel.close, settings);
  return panel.root;
}

// ---- exit ---------------------------------------------------------------------------------------

GameObject *AddExitPanel(Transform *canvas) {
  Panel panel = AddPanel("ExitPanel", canvas, "Leaving?", 640);
  auto *exit = panel.root->AddComponent<game::ExitDialogue>();
  // This message ends at y -30 and the two answers begin at -100, so a longer text has 70 units to
  // grow into.
  AddLine(panel.card, 70, "Do you really want to leave\nthe sticker book?");
  shell::AddPillButton(kExitYesButtonName, panel.card, Centered({-200, -170}, {340, 140}),
                       "button_lilac", "Yes", 56)
      ->onClick.AddListener(exit, &game::ExitDialogue::ExitGame);
  // No and the corner button both go through ClosePanel, so declining behaves the same either way;
  // Yes alone calls ExitGame.
  CloseWith(shell::AddPillButton(kExitNoButtonName, panel.card, Centered({200, -170}, {340, 140}),
                                 "button_pink", "No", 56),
            exit);
  CloseWith(panel.close, exit);
  return panel.root;
}

// ---- no video, no internet ---------------------------------------------------------------------

// A notice: a message and the close button, which its dialogue answers.
template <class Dialogue>
Panel AddNotice(Transform *canvas, const char *name, const std::string &title, std::string text) {
  // Returns the whole Panel, not just its root, so that a caller can still add to the card, as the
  // no-video notice does with its badge.
  Panel panel = AddPanel(name, canvas, title, 600);
  CloseWith(panel.close, panel.root->AddComponent<Dialogue>());
  // The taller box, 260 instead of 200, makes room for a three-line message. It spans -100 to 160.
  AddLine(panel.card, 30, std::move(text), 260);
  return panel;
}

GameObject *AddNoVideoPanel(Transform *canvas) {
  Panel panel = AddNotice<game::NoVideoPanel>(
      canvas, "NoVideoPanel", "No video",
      "There is no video to watch right now.\nPlease try again in a little while.");
  // The badge's top edge is at -110, just 10 units under the message box.
  kit::AddImage("VideoBadge", panel.card, Centered({0, -170}, {160, 120}),
                Art("video_badge", 160, 120));
  return panel.root;
}

GameObject *AddNoInternetPanel(Transform *canvas) {
  return AddNotice<game::WarningDialogue>(canvas, "NoInternetPanel", "No internet",
                                          "Videos and rewards need the internet.\nClose to look "
                                          "again, or pick a\nWi-Fi network.")
      .root;
}

// ---- shop ---------------------------------------------------------------------------------------

GameObject *AddShopPanel(Transform *canvas, game::UiManager &manager) {
  // The root is still inactive here, so raising its alpha below does not show the shop; it only
  // means that no fade is needed once the root is activated.
  Panel panel = AddPanel("ShopPanel", canvas, "Coin Shop", 1000);
  // Not a dialogue: it shows at once, whole.
  panel.root->GetComponent<ui::CanvasGroup>()->alpha = 1;
  auto *shop = panel.root->AddComponent<game::ShopScript>();
  kit::AddImage("CoinStack", panel.card, Centered({0, 200}, {320, 240}),
                Art("coin_stack", 320, 240));
  // The numbers come from ShopScript's own constants, so the promise in the text follows a change
  // to the reward.
  AddLine(panel.card, -10,
          "Watch " + std::to_string(game::ShopScript::kVideosPerReward) + " videos and win\n" +
              std::to_string(game::ShopScript::kRewardCoins) + " coins!",
          140);
  // The caption and the number are children of this pill, placed from its centre, so they move
  // with it.
  ui::Image *counter = kit::AddImage("VideoCounter", panel.card, Centered({0, -160}, {520, 120}),
                                     Art("counter_pill", 520, 120));
  kit::AddText("CounterCaption", counter->transform(), Centered({90, 4}, {300, 90}), "videos to go",
               40, colors::kInk);
  shop->videosToWatchText =
      kit::AddText("VideosToWatch", counter->transform(), Centered({-100, 4}, {90, 90}), "3", 56,
                   colors::kInk, true);
  shell::AddPillButton(kShopVideoButtonName, panel.card, Centered({0, -330}, {620, 150}),
                       "button_mint", "Watch a video", 56)
      ->onClick.AddListener(shop, &game::ShopScript::WatchVideoToGetCoins);
  // Unlike the dialogues, the shop closes through the manager, which is why this builder takes
  // one. The listener holds the manager's address, so the manager must outlive the button's use.
  panel.close->onClick.AddListener(&manager, &game::UiManager::ShopClose);
  return panel.root;
}

// ---- rating -------------------------------------------------------------------------------------

GameObject *AddRatePanel(Transform *canvas) {
  Panel panel = AddPanel("RatePanel", canvas, "Rate us", 640);
  auto *rate = panel.root->AddComponent<game::RatePanelScript>();
  AddLine(panel.card, 110, "Do you like the sticker book?", 100);
  // Stars count from 1, and the offset from star 1 is 160 for each step: star 1 sits at -320, star
  // 3 at 0 and star 5 at 320. At 150 wide they leave gaps of 10.
  for (int stars = 1; stars <= 5; ++stars) {
    const std::string name = kRateStarPrefix + std::to_string(stars);
    ui::Image *star = kit::AddImage(name.c_str(), panel.card,
                                    Centered({-320.0f + 160.0f * (stars - 1), -80}, {150, 150}),
                                    Art("star_empty", 150, 150), true);
    auto *button = star->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = star;
    // The star number is captured by value, so each button keeps its own; a reference would dangle
    // once the loop ends.
    button->onClick.AddListener(rate, [rate, stars] { rate->OnEmojiClick(stars); });
    // Pushed in loop order, so the lit image of star n is at index n - 1: star 4 is
    // highlightImages[3].
    rate->highlightImages.push_back(
        kit::AddImage("Lit", star->transform(), kStretch, Art("star_lit", 150, 150)));
  }
  // Closing by the corner calls both Ignored and ClosePanel, with Ignored registered first.
  panel.close->onClick.AddListener(rate, &game::RatePanelScript::Ignored);
  CloseWith(panel.close, rate);
  return panel.root;
}

} // namespace

// ---- AddScreenManager ---------------------------------------------------------------------------

ScreenManager AddScreenManager(std::string_view sceneName) {
  GameObject *canvas = ui::CreateCanvas("PanelsCanvas", {.sortingOrder = kPanelsSortingOrder});
  // Created before the panels because AddShopPanel needs the manager itself for its close button.
  auto *manager = canvas->AddComponent<game::UiManager>();
  // Copied into a string, so the caller's view need not outlive this call.
  manager->sceneName = std::string(sceneName);
  Transform *root = canvas->transform();
  manager->settingsPanel = AddSettingsPanel(root);
  manager->exitPanel = AddExitPanel(root);
  manager->noVideoPanel = AddNoVideoPanel(root);
  manager->noInternetPanel = AddNoInternetPanel(root);
  manager->shopPanel = AddShopPanel(root, *manager);
  // The manager is not given this panel; the caller receives it in the result and has to wire up
  // its opening.
  GameObject *rate = AddRatePanel(root);
  // Must follow the assignment of noInternetPanel above, or the checker would be given an unset
  // panel. Both then refer to the same object.
  canvas->AddComponent<game::InternetConnectionChecker>()->noInternetPanel =
      manager->noInternetPanel;
  return {manager, rate};
}

} // namespace content::menu
