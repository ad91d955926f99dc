/*
 * Drives buttons, sliders and toggles with simulated fingers and checks the values, events and
 * tints that result. The fixtures build boxes on a shared canvas, and the tests press, move and
 * release at screen points, so a finger has to find its widget by position. Listeners record into
 * counters and vectors, which shows how often a change was announced as well as what it was. The
 * last test steps the event system by hand so that it can count the allocations of input handling
 * alone.
 */
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/alloc_counter.h"
#include "ui_fixture.h"

#include <vector>

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

namespace {

// The count lives in a component rather than in a captured variable, so a template and its copy
// each have their own and a test can tell which one was called.
class Counter : public engine::Behaviour<Counter> {
public:
  int count = 0;
  void Hit() { ++count; }
};

class UiButtonTest : public testsupport::UiTest {
protected:
  UiButtonTest() {
    object = Box("Play", {}, {300, 120});
    button = object->AddComponent<Button>();
    button->targetGraphic = object->GetComponent<Image>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  GameObject *object;
  Button *button;
  int clicks = 0;
};

TEST_F(UiButtonTest, ClicksOnlyWhileItAndEveryGroupAboveAreInteractable) {
  GameObject *panel = CreateUiObject("Panel", canvas->transform(), {.sizeDelta = {600, 600}});
  auto *group = panel->AddComponent<CanvasGroup>();
  // Passing false keeps the local placement. Panel and button are both centred, so taps at the
  // centre still land on the button.
  object->transform()->SetParent(panel->transform(), false);

  Tap(Screen({}));
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Tap(Screen({}));
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  group->interactable = false;
  Tap(Screen({}));
  EXPECT_EQ(clicks, 1) << "a non-interactable group";
  group->interactable = true;
  // Being interactable at the press is not enough: the release finds the button switched off, so
  // the count stays at 1 until the full tap below makes it 2.
  Press(Screen({}));
  button->interactable = false; // switched off while held
  Release(Screen({}));
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  Tap(Screen({}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtonTest, TintsItsGraphicWhileHeldAndWhenDisabled) {
  auto *image = object->GetComponent<Image>();
  app.Frame();
  EXPECT_EQ(image->tint(), button->normalTint);
  Press(Screen({}));
  EXPECT_EQ(image->tint(), button->pressedTint);
  // The box is 300 wide, so its right edge is at 150 and x = 400 is well outside. Letting go out
  // there ends the pressed look without a click.
  MoveTo(Screen({400, 0}));
  EXPECT_EQ(image->tint(), button->pressedTint) << "held, though the finger left it";
  Release(Screen({400, 0}));
  EXPECT_EQ(image->tint(), button->normalTint);
  EXPECT_EQ(clicks, 0);

  GameObject *panel = CreateUiObject("Panel", canvas->transform(), {.sizeDelta = {600, 600}});
  object->transform()->SetParent(panel->transform(), false);
  panel->AddComponent<CanvasGroup>()->interactable = false;
  // The group was switched off by a plain field write, so a frame runs before the button's tint is
  // expected to show it.
  app.Frame();
  EXPECT_EQ(image->tint(), button->disabledTint);
  Press(Screen({}));
  EXPECT_EQ(image->tint(), button->disabledTint) << "no pressed look when it cannot click";
  Release(Screen({}));
  EXPECT_EQ(image->color(), Color::White()) << "the content's colour is left alone";
}

TEST_F(UiButtonTest, ListenersCopyWithATemplateAndCallTheCopiesOwners) {
  GameObject *prefab = GameObject::CreateTemplate("Card");
  prefab->AddComponent<RectTransform>()->Apply({.sizeDelta = {200, 200}});
  prefab->AddComponent<Image>();
  auto *counter = prefab->AddComponent<Counter>();
  // Giving the component and the method separately lets the copy's listener be pointed at the
  // copy's own Counter. The tap below therefore counts 1 on the copy and 0 on the template.
  prefab->AddComponent<Button>()->onClick.AddListener(counter, &Counter::Hit);

  GameObject *copy = app.world().Instantiate(*prefab, canvas->transform());
  // At y = 500 the 200-unit card spans 400 to 600, clear of the fixture's own button, which spans
  // -60 to 60.
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 500});
  Tap(Screen({0, 500}));
  EXPECT_EQ(copy->GetComponent<Counter>()->count, 1);
  EXPECT_EQ(counter->count, 0);

  GameObject *listener = GameObject::Create("Listener");
  // The first argument ties the lambda's life to that object. Destruction is deferred, so a frame
  // must pass before the tap; the Counter listener beside it still fires and reaches 2.
  copy->GetComponent<Button>()->onClick.AddListener(listener, [this] { ++clicks; });
  app.world().Destroy(listener);
  app.Frame();
  Tap(Screen({0, 500}));
  EXPECT_EQ(clicks, 0) << "a listener whose owner died is skipped";
  EXPECT_EQ(copy->GetComponent<Counter>()->count, 2);
}

// A 1000-unit track across the screen's middle (screen x 40..1040) with a fill and a 60-unit
// handle directly under it.
class UiSliderTest : public testsupport::UiTest {
protected:
  UiSliderTest() {
    GameObject *track = Box("Slider", {}, {1000, 40});
    slider = track->AddComponent<Slider>();
    // With no size of its own in x, the fill is exactly as wide as the gap between its x anchors,
    // which the slider moves. In y it stretches over the track's height.
    fill = CreateUiObject("Fill", track->transform(),
                          {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .sizeDelta = {0, 0}})
               ->AddComponent<Image>()
               ->rectTransform();
    // On a 1000-unit track the 60-unit handle reaches 0.03 of the range to either side of the
    // current value.
    GameObject *handle = Box("Handle", {}, {60, 60}, track);
    slider->fillRect = fill;
    slider->handleRect = handle->GetComponent<RectTransform>();
    slider->targetGraphic = handle->GetComponent<Image>();
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  static Vec2 OnTrack(float fraction) { return {40 + 1000 * fraction, 960}; }

  Slider *slider;
  RectTransform *fill;
  std::vector<float> changes;
};

TEST_F(UiSliderTest, PressingAndDraggingSetTheValueAndRaiseOncePerChange) {
  Press(OnTrack(0.75f));
  EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "a press on the track jumps there";
  MoveTo(OnTrack(0.25f));
  MoveTo(OnTrack(0.25f) + Vec2{0, 200}); // off the track, same x: no change
  // Fraction 1.5 is x = 1540, past the right end, and clamps to 1. The next move to 2 clamps to
  // the same 1, so it raises nothing.
  MoveTo(OnTrack(1.5f));
  MoveTo(OnTrack(2));
  Release(OnTrack(2));
  EXPECT_EQ(changes, (std::vector<float>{0.75f, 0.25f, 1}));

  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
  // In the 0 to 1 range the value is used directly as an anchor: the fill runs from 0 to 0.4 and
  // both handle anchors sit at 0.4, which puts the handle's centre at x = 40 + 400 = 440.
  slider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.4f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 0.4f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMax().x, 0.4f);
  EXPECT_NEAR(slider->handleRect->screenRect()->Center().x, OnTrack(0.4f).x, 1e-3f);
  // Setting an equal value raises nothing, nor does the silent setter, so only the 0.4 above joins
  // the three changes from the drag.
  slider->SetValue(0.4f);
  slider->SetValueWithoutNotify(0.9f);
  EXPECT_EQ(changes.size(), 4u);
}

TEST_F(UiSliderTest, WholeNumbersSnapAndOnlyRealChangesAreRaised) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // The four positions read 5.2, 5.3, 5.8 and 6.1 and round to 5, 5, 6 and 6, so only two changes
  // are raised.
  Press(OnTrack(0.52f));
  MoveTo(OnTrack(0.53f));
  MoveTo(OnTrack(0.58f));
  MoveTo(OnTrack(0.61f));
  Release(OnTrack(0.61f));
  EXPECT_EQ(changes, (std::vector<float>{5, 6}));
  slider->SetValue(-3);
  EXPECT_EQ(slider->value(), 0);
}

TEST_F(UiSliderTest, APressOnTheHandleKeepsItsOffset) {
  // The handle's centre is now at x = 540 and it spans 510 to 570, so the press at 560 grabs it 20
  // units off centre instead of jumping.
  slider->SetValue(0.5f);
  changes.clear();
  Press(OnTrack(0.52f)); // on the handle, right of its centre
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // The grab offset of 0.02 is kept through the drag: 0.62 - 0.02 = 0.6.
  MoveTo(OnTrack(0.62f));
  EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
  Release(OnTrack(0.62f));
}

TEST_F(UiSliderTest, ANonInteractableSliderIgnoresTheFinger) {
  slider->interactable = false;
  Press(OnTrack(0.8f));
  MoveTo(OnTrack(0.9f));
  Release(OnTrack(0.9f));
  EXPECT_EQ(slider->value(), 0);
  EXPECT_TRUE(changes.empty());
}

class UiToggleTest : public testsupport::UiTest {};

TEST_F(UiToggleTest, FlipsOnClickAndShowsItsCheckMark) {
  GameObject *box = Box("Music", {0, 500}, {100, 100});
  auto *toggle = box->AddComponent<Toggle>();
  auto *check = Box("Check", {}, {80, 80}, box)->GetComponent<Image>();
  // The check mark covers the middle of the box. Taking it out of hit testing lets the tap reach
  // the toggle's own box.
  check->raycastTarget = false;
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  app.Frame();
  // A new toggle is on, so the first tap below turns it off.
  EXPECT_EQ(check->tint().a, 1);

  Tap(Screen({0, 500}));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(check->tint().a, 0);
  Tap(Screen({0, 500}));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(check->tint().a, 1);
  // The toggle is already on, so this raises nothing. The silent setter after it still hides the
  // check mark, and the list of seen values keeps its two entries.
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(check->tint().a, 0);
  toggle->interactable = false;
  Tap(Screen({0, 500}));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

} // namespace

namespace {

class UiEventCostTest : public testsupport::UiTest {};

TEST_F(UiEventCostTest, PressingDraggingAndClickingAllocateNothingOnceWarm) {
  GameObject *track = Box("Slider", {0, 300}, {1000, 40});
  auto *slider = track->AddComponent<Slider>();
  slider->handleRect = Box("Handle", {}, {60, 60}, track)->GetComponent<RectTransform>();
  auto *button = Box("Play", {}, {300, 120})->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  Box("Cover", {0, -500}, {300, 120});
  app.Frame();

  EventSystem &events = *EventSystem::Current();
  auto &feed = engine::InputFeed::Current();
  // Feeding the input and starting the feed's frame stay outside the counted lambda, so only the
  // event system's two update passes are measured.
  const auto step = [&](auto feedInput) {
    feedInput();
    feed.BeginFrame();
    return testsupport::CountAllocations([&] {
      events.EarlyUpdate();
      events.LateUpdate();
    });
  };
  for (int round = 0; round < 2; ++round) {
    const bool measured = round == 1; // the first round warms the buffers up
    long allocations = 0;
    allocations += step([&] { feed.PointerDown(Screen({-400, 300})); });
    // The press at x = -400 jumps to 0.1 of the track, and these seven moves drag on to x = 300,
    // which is (300 + 500) / 1000 = 0.8.
    for (float x = -300; x <= 300; x += 100)
      allocations += step([&] { feed.PointerMove(Screen({x, 300})); });
    allocations += step([&] { feed.PointerUp(Screen({300, 300})); });
    allocations += step([&] { feed.PointerDown(Screen({})); });
    allocations += step([&] { feed.PointerUp(Screen({})); });
    allocations += step([&] { feed.PointerDown(Screen({0, -500})); });
    allocations += step([&] { feed.PointerUp(Screen({0, -500})); });
    if (measured) {
      EXPECT_EQ(allocations, 0);
    }
  }
  // One click comes from each round, the warming one included. The slider drag and the press on
  // the plain box add none.
  EXPECT_EQ(clicks, 2);
  EXPECT_NEAR(slider->value(), 0.8f, 1e-4f);
}

} // namespace
