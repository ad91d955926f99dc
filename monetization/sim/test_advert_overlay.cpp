/*
 * Puts up a full-screen advert with a countdown and reports through a callback whether it was
 * watched to the end. Show builds the canvas, attaches the component that holds the state and
 * wires the buttons. Update then runs the countdown and swaps the buttons when it ends, and a tap
 * on either button goes to Close, which removes the overlay and calls back.
 */
#include "monetization/sim/test_advert_overlay.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "monetization/sim/sim_widgets.h"

#include <cmath>
#include <utility>

namespace Monetization::Runtime::Sim {

namespace ui = ::engine::ui;

namespace {
// Above the consent form and every game panel.
constexpr int kAdvertSortingOrder = 4000;
} // namespace

void TestAdvertOverlay::Show(std::string_view network, AdFormat format, std::string_view placement,
                             std::function<void(bool)> closed) {
  engine::GameObject *root =
      ui::CreateCanvas(kTestAdvertName, {.sortingOrder = kAdvertSortingOrder});
  // A scene change must not take the advert away before its callback has run.
  engine::World::Current().DontDestroyOnLoad(root);
  engine::Transform *t = root->transform();
  // Opaque, and a raycast target: nothing of the game underneath can be touched.
  ui::CreateUiObject("Backdrop", t, kStretch)
      ->AddComponent<ui::Image>()
      ->SetColor({0.93f, 0.9f, 0.98f, 1});
  const std::string title = "Test advert";
  const std::string detail = std::string(network) + " · " + std::string(AdFormatName(format)) +
                             " · " + std::string(placement);
  AddText(t, "Title", {.anchoredPosition = {0, 300}, .sizeDelta = {960, 140}}, title.c_str(), 96);
  AddText(t, "Detail", {.anchoredPosition = {0, 120}, .sizeDelta = {960, 200}}, detail.c_str(), 48);

  auto *overlay = root->AddComponent<TestAdvertOverlay>();
  overlay->closed = std::move(closed);
  const bool rewarded = format == AdFormat::Rewarded;
  overlay->secondsLeft = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  overlay->countdownText =
      AddText(t, "Countdown", {.anchoredPosition = {0, -100}, .sizeDelta = {800, 100}}, "", 56);
  // The listeners hold this reference and check it on each tap, so a tap that finds the overlay
  // gone does nothing.
  engine::Ref<TestAdvertOverlay> self = overlay;
  ui::Button *close = AddButton(t, kAdCloseButtonName, {0, -400}, "Close", {0.55f, 0.85f, 0.7f, 1});
  close->onClick.AddListener([self] {
    if (TestAdvertOverlay *o = self.get()) o->Close(true);
  });
  overlay->closeButton = close->gameObject();
  // Hidden only after its reference is stored, which Update needs to show it again.
  close->gameObject()->SetActive(false);
  if (rewarded) {
    ui::Button *skip =
        AddButton(t, kAdSkipButtonName, {0, -600}, "Skip video", {0.85f, 0.85f, 0.9f, 1});
    skip->onClick.AddListener([self] {
      if (TestAdvertOverlay *o = self.get()) o->Close(false);
    });
    overlay->skipButton = skip->gameObject();
  }
  // Fills the text at once, so a rewarded advert reads "Close in 5" before its first Update.
  overlay->ShowSecondsLeft();
}

void TestAdvertOverlay::Update() {
  // Once the countdown has ended the buttons have been swapped, and nothing is left to do.
  if (secondsLeft <= 0) return;
  // Real time: the game under the advert may be paused.
  secondsLeft -= engine::Time::unscaledDeltaTime();
  ShowSecondsLeft();
  if (secondsLeft > 0) return;
  if (engine::GameObject *button = closeButton.get()) button->SetActive(true);
  // Empty for an advert that is not rewarded, hence the check.
  if (engine::GameObject *button = skipButton.get()) button->SetActive(false);
}

void TestAdvertOverlay::ShowSecondsLeft() {
  // Rounds up, so 2.4 seconds left reads 3 and 0.2 still reads 1; the text empties only when the
  // countdown is over.
  if (ui::Text *text = countdownText.get())
    text->text = secondsLeft > 0
                     ? "Close in " + std::to_string(static_cast<int>(std::ceil(secondsLeft)))
                     : "";
}

void TestAdvertOverlay::Close(bool watchedToEnd) {
  // Taking the callback out first means a second Close finds none and cannot report twice.
  auto callback = std::exchange(closed, nullptr);
  engine::Destroy(gameObject());
  // Skipping passes false whatever the time left; the close button gives true only with the
  // countdown finished.
  if (callback) callback(watchedToEnd && secondsLeft <= 0);
}

} // namespace Monetization::Runtime::Sim
