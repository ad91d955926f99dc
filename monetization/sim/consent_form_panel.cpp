/*
 * Builds a modal consent form from canvas, card, texts and two buttons, and hands the player's
 * choice to the caller's callback. Both buttons run the same lambda, which shares one holder for
 * that callback. The first tap empties the holder, removes the panel and then reports.
 */
#include "monetization/sim/consent_form_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "monetization/sim/sim_widgets.h"

#include <memory>

namespace Monetization::Runtime::Sim {

namespace ui = ::engine::ui;

namespace {
// Above the game's panels, the privacy panel included.
constexpr int kSortingOrder = 3000;
} // namespace

// `answered` must not be empty: an empty function looks like a form already answered, so neither
// button would do anything and the panel would stay up.
void ShowConsentFormPanel(std::function<void(bool consented)> answered) {
  engine::GameObject *root = ui::CreateCanvas(kConsentFormName, {.sortingOrder = kSortingOrder});
  // Keeps the form through a scene load, so the caller waiting for an answer still gets one.
  engine::World::Current().DontDestroyOnLoad(root);
  engine::Transform *t = root->transform();
  ui::CreateUiObject("Dim", t, kStretch)->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0.6f});
  engine::GameObject *card =
      ui::CreateUiObject("Card", t, {.anchoredPosition = {0, 0}, .sizeDelta = {940, 1100}});
  card->AddComponent<ui::Image>()->SetColor({1, 1, 1, 1});
  engine::Transform *c = card->transform();
  AddText(c, "Title", {.anchoredPosition = {0, 400}, .sizeDelta = {860, 100}},
          "This game asks for your consent", 56);
  AddText(c, "Body", {.anchoredPosition = {0, 120}, .sizeDelta = {840, 420}},
          "Our partners would like to store and read information on your device, to show "
          "personalised adverts and to measure them, and to improve the game.",
          40);

  // Shared so both buttons answer once between them.
  auto pending = std::make_shared<std::function<void(bool)>>(std::move(answered));
  engine::Ref<engine::GameObject> panel = root;
  auto answer = [pending, panel](bool consented) {
    if (!*pending) return;
    // Emptied before the callback runs, so a second tap, or one made while the callback is
    // running, returns at the check above. The local copy also outlives the panel destroyed on the
    // next line.
    auto callback = std::exchange(*pending, nullptr);
    if (engine::GameObject *object = panel.get()) engine::Destroy(object);
    callback(consented);
  };
  AddButton(c, kConsentButtonName, {0, -230}, "Consent", {0.55f, 0.85f, 0.7f, 1})
      ->onClick.AddListener([answer] { answer(true); });
  AddButton(c, kDoNotConsentButtonName, {0, -410}, "Do not consent", {0.85f, 0.85f, 0.9f, 1})
      ->onClick.AddListener([answer] { answer(false); });
}

} // namespace Monetization::Runtime::Sim
