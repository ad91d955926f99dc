// Index: boot · splash · battle placeholder
#include "content/shell/shell_scenes.h"

#include "content/books/book_table.h"
#include "content/economy/ad_loading_cover.h"
#include "content/economy/coin_objects.h"
#include "content/shell/scene_link.h"
#include "content/shell/shell_ui.h"
#include "content/sounds/sound_bank.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/ads_timer_and_call_back.h"
#include "game/economy/firebase_initialize.h"
#include "game/economy/first_ad_launch_timer.h"
#include "game/shell/boot_loaders.h"
#include "game/shell/scene_names.h"
#include "game/shell/splash_script.h"
#include "monetization/ads/avoid_app_open.h"
#include "monetization/facade/monetization_initialize_on_load.h"

#include <string>

namespace content::shell {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;

namespace {

void AddTitle(Transform *canvas, const char *title, const char *subtitle) {
  AddText("Title", canvas, Centered({0, 560}, {1000, 140}), title, 104, colors::kInk, true);
  AddText("Subtitle", canvas, Centered({0, 440}, {940, 80}), subtitle, 44, colors::kSoftInk);
}

// A placeholder's note card: why the screen is plain.
void AddNote(Transform *canvas, std::string text) {
  GameObject *card = ui::CreateUiObject("NoteCard", canvas, Centered({0, 60}, {860, 420}));
  auto *image = card->AddComponent<ui::Image>();
  image->sprite = Art("note", 860, 420);
  image->raycastTarget = false;
  AddText("Note", card->transform(), Centered({0, -30}, {740, 300}), std::move(text), 46,
          colors::kInk);
}

SceneLink *AddSceneLink(ui::Button *button, std::string_view scene) {
  auto *link = button->gameObject()->AddComponent<SceneLink>();
  link->sceneName = std::string(scene);
  button->onClick.AddListener(link, &SceneLink::Go);
  return link;
}

} // namespace

// --- Boot: the backdrop alone for the frame or two before the splash arrives.

void BuildBootScene() {
  AddScreen("BootCanvas");
  GameObject::Create("Boot")->AddComponent<game::LoadSplashScene>();
  // The process-wide objects, kept across scene loads. The data manager comes before the privacy
  // gate: it must hear the policy-accepted event.
  CreateSoundManager();
  economy::CreateCoinBurstOverlay();
  books::CreatePersistableData();
  // The game's remote keys, registered by the runtime's start-up below before its fetch.
  game::FirebaseInitialize::Create();
  // The game's interstitial pacing and the cover shown before an interstitial.
  game::AdsTimerAndCallBack::Create();
  game::FirstAdLaunchTimer::Create();
  economy::CreateAdLoadingCover();
  // The monetization runtime starts once the first scene is up, and this is that scene.
  Monetization::Runtime::MonetizationInitializeOnLoad::OnGameInitialized();
}

// --- Splash

void BuildSplashScene() {
  Transform *canvas = AddScreen("SplashCanvas")->transform();
  GameObject *art = ui::CreateUiObject("TitleArt", canvas, Centered({0, 380}, {800, 600}));
  auto *artImage = art->AddComponent<ui::Image>();
  artImage->sprite = Art("title", 800, 600);
  artImage->raycastTarget = false;
  AddText("Title", canvas, Centered({0, -20}, {1000, 150}), "Sticker Book", 120, colors::kInk,
          true);
  AddText("Tagline", canvas, Centered({0, -130}, {960, 70}),
          "Dress up \u00b7 Make up \u00b7 Tell her story", 44, colors::kSoftInk);

  AddText("LoadingCaption", canvas, Centered({0, -560}, {800, 60}), "Loading your story\u2026", 40,
          colors::kSoftInk);
  GameObject *track = ui::CreateUiObject("LoadingBar", canvas, Centered({0, -650}, {800, 72}));
  auto *trackImage = track->AddComponent<ui::Image>();
  trackImage->sprite = Art("bar_track", 800, 72);
  trackImage->raycastTarget = false;
  GameObject *fill =
      ui::CreateUiObject(kLoadingBarFillName, track->transform(), Centered({0, 0}, {784, 56}));
  auto *fillImage = fill->AddComponent<ui::Image>();
  fillImage->sprite = Art("bar_fill", 784, 56);
  fillImage->type = ui::ImageType::Filled;
  fillImage->fillMethod = ui::FillMethod::Horizontal;
  fillImage->SetFillOrigin(ui::OriginHorizontal::Left);
  fillImage->fillAmount = 0;
  fillImage->raycastTarget = false;
  ui::Text *percent = AddText(kProgressTextName, canvas, Centered({0, -750}, {400, 80}),
                              game::SplashScript::percentageStrings[0], 56, colors::kInk, true);

  // A player already touching the splash is not interrupted by the first app-open advert.
  GameObject::Create("AvoidAppOpen")->AddComponent<Monetization::Runtime::AvoidAppOpen>();
  auto *splash = GameObject::Create("Splash")->AddComponent<game::SplashScript>();
  splash->progressText = percent;
  splash->loadingBarFill = fillImage;
  AddFadeCover();
}

// --- The battle placeholder, until battles exist

void BuildBattleModeScene() {
  Transform *canvas = AddScreen("BattleModeCanvas")->transform();
  AddTitle(canvas, "Battle Mode", "Coming soon");
  AddNote(canvas, "Battles arrive in a later update.\nTap Back (or press the back key) to return "
                  "to the main menu.");
  AddSceneLink(AddPillButton(kBackButtonName, canvas, Centered({0, -400}, {600, 170}),
                             "button_lilac", "Back", 68),
               game::SceneNames::MainMenu)
      ->onBackKey = true;
  AddFadeCover();
}

} // namespace content::shell
