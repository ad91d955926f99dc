/*
 * Checks which UI element a screen point hits. The table test stacks elements over the canvas's
 * centre, each case varying one thing that decides the order or lets a press through, and expects
 * "front" to win. The tests after it cover clipping by masks, the full ordered hit list, and
 * whether the finger is over UI at a given moment. Raycasts see objects as they stand at the call,
 * so these scenes are queried without running a frame first.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

#include <functional>

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

namespace {

using testsupport::UiRun;

// Each case builds a scene over the run's canvas (sorting order 0) in which the elements cover
// the canvas's centre; the centre must hit "front".
struct RaycastCase {
  // Shown in the trace when the case fails.
  const char *name;
  std::function<void(UiRun &, GameObject *canvas)> build;
};

// The new canvas also fills the screen, so a box at its (0, 0) lies over the centre of the run's
// canvas.
GameObject *SecondCanvas(const char *name, int sortingOrder) {
  return CreateCanvas(name, {.sortingOrder = sortingOrder});
}

TEST(UiRaycastOrderTest, TheTopMostElementThatTakesPressesWins) {
  const RaycastCase cases[] = {
      {"a later sibling draws and hits on top",
       [](UiRun &t, GameObject *) {
         t.Box("back", {}, {200, 200});
         t.Box("front", {}, {100, 100});
       }},
      {"a child is above its parent",
       [](UiRun &t, GameObject *) {
         GameObject *back = t.Box("back", {}, {200, 200});
         t.Box("front", {}, {50, 50}, back);
       }},
      {"sibling order, not creation order",
       [](UiRun &t, GameObject *) {
         t.Box("front", {}, {100, 100});
         // Index 0 puts the later box first among its siblings, and so underneath.
         t.Box("back", {}, {200, 200})->transform()->SetSiblingIndex(0);
       }},
      {"a higher canvas sorting order beats a canvas enabled later",
       [](UiRun &t, GameObject *) {
         t.Box("back", {}, {200, 200});
         GameObject *top = SecondCanvas("Top", 5);
         t.Box("front", {}, {100, 100}, top);
         // Created last, but -1 places it below the run's canvas at 0; sorting order is compared
         // before the order of enabling.
         GameObject *lower = SecondCanvas("Lower", -1);
         t.Box("hidden", {}, {300, 300}, lower);
       }},
      {"equal sorting orders: the canvas enabled last is on top",
       [](UiRun &t, GameObject *) {
         t.Box("back", {}, {200, 200});
         // Both canvases have order 0, so the tie goes to the one enabled later.
         t.Box("front", {}, {100, 100}, SecondCanvas("Later", 0));
       }},
      {"a nested canvas overriding sorting rises above a later sibling",
       [](UiRun &t, GameObject *) {
         GameObject *held = t.Box("front", {}, {100, 100});
         // The nested canvas takes its box out of the sibling order: 10 beats the root's 0,
         // although "back" is the later sibling.
         auto *nested = held->AddComponent<Canvas>();
         nested->overrideSorting = true;
         nested->sortingOrder = 10;
         t.Box("back", {}, {200, 200});
       }},
      {"a canvas group that does not block raycasts lets presses through",
       [](UiRun &t, GameObject *) {
         t.Box("front", {}, {200, 200});
         GameObject *panel = t.Box("panel", {}, {300, 300});
         // The group also covers the panel's child, so the press falls through both to the box
         // below.
         panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         t.Box("panelChild", {}, {100, 100}, panel);
       }},
      {"a group ignoring its parents blocks again below a non-blocking one",
       [](UiRun &t, GameObject *) {
         t.Box("back", {}, {200, 200});
         GameObject *panel = t.Box("panel", {}, {300, 300});
         panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         GameObject *front = t.Box("front", {}, {100, 100}, panel);
         // Without this flag the panel's group would let the press through "front" as well, and
         // "back" would be hit.
         front->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       }},
      {"a disabled canvas group blocks nothing",
       [](UiRun &t, GameObject *) {
         t.Box("back", {}, {200, 200});
         GameObject *front = t.Box("front", {}, {100, 100});
         auto *group = front->AddComponent<CanvasGroup>();
         group->blocksRaycasts = false;
         // If the disabled group still counted, its blocksRaycasts would let the press through to
         // "back".
         group->SetEnabled(false);
       }},
      {"an image that is no raycast target is passed through",
       [](UiRun &t, GameObject *) {
         t.Box("front", {}, {200, 200});
         // The label is the later sibling and would win if it were a target.
         t.Box("label", {}, {100, 100})->GetComponent<Image>()->raycastTarget = false;
       }},
      {"inactive objects and disabled images are passed through",
       [](UiRun &t, GameObject *) {
         t.Box("front", {}, {200, 200});
         t.Box("inactive", {}, {100, 100})->SetActive(false);
         t.Box("disabled", {}, {100, 100})->GetComponent<Image>()->SetEnabled(false);
       }},
      {"an element without a graphic takes no presses",
       [](UiRun &t, GameObject *canvas) {
         t.Box("front", {}, {200, 200});
         // Made without Box, so it has no Image and there is nothing to hit, though it lies on
         // top.
         CreateUiObject("empty", canvas->transform(), {.sizeDelta = {100, 100}});
       }},
      {"a disabled canvas hides its tree from presses",
       [](UiRun &t, GameObject *) {
         t.Box("front", {}, {200, 200});
         GameObject *off = SecondCanvas("Off", 3);
         t.Box("hidden", {}, {100, 100}, off);
         // Order 3 would put "hidden" on top if its canvas were enabled.
         off->GetComponent<Canvas>()->SetEnabled(false);
       }},
      {"a scaled-down element shrinks its hit area",
       [](UiRun &t, GameObject *) {
         t.Box("front", {}, {100, 100});
         GameObject *shrunk = t.Box("shrunk", {80, 0}, {200, 200});
         // Unscaled it would span -20..180, cover the centre and win as the later sibling.
         shrunk->transform()->SetLocalScale({0.5f, 0.5f, 1}); // now spans x 30..130
       }},
  };
  for (const RaycastCase &c : cases) {
    SCOPED_TRACE(c.name);
    UiRun run;
    c.build(run, run.canvas);
    // HitName gives an empty string when nothing is hit, so a miss also fails here, as a wrong
    // name.
    EXPECT_EQ(run.HitName(UiRun::Screen({})), "front");
  }
}

class UiRaycastTest : public testsupport::UiTest {};

TEST_F(UiRaycastTest, MasksClipPressesToTheirRectangle) {
  Box("back", {}, {1000, 1000});
  // Runs the same checks for both kinds of mask, the rectangular one first.
  for (bool fullMask : {false, true}) {
    SCOPED_TRACE(fullMask ? "Mask hiding its graphic" : "RectMask2D");
    GameObject *window = Box(fullMask ? "mask" : "rectMask", {}, {200, 200});
    if (fullMask)
      window->AddComponent<Mask>()->showMaskGraphic = false;
    else
      window->AddComponent<RectMask2D>();
    Box("strip", {200, 0}, {600, 100}, window); // spans x -100..500, the mask only -100..100
    EXPECT_EQ(HitName(Screen({50, 0})), "strip");
    // x 150 is inside the strip's own rect but beyond the mask's edge at 100, so the press passes
    // to the box behind.
    EXPECT_EQ(HitName(Screen({150, 0})), "back") << "outside the mask";
    // y 80 is above the strip, which ends at 50, but within the mask's 100. In the second pass
    // this also shows that hiding the mask's graphic does not stop it from taking presses.
    EXPECT_EQ(HitName(Screen({0, 80})), window->name()) << "the mask's own image still hits";
    // Takes this window and its strip out of the next pass.
    window->SetActive(false);
  }
}

TEST_F(UiRaycastTest, RaycastAllListsEveryHitTopMostFirstAcrossCanvases) {
  Box("a", {}, {400, 400});
  Box("b", {}, {300, 300});
  GameObject *popup = CreateCanvas("Popup", {.sortingOrder = 2});
  // Its group lets presses through, so "c" is missing from the list although it lies under the
  // point.
  Box("c", {}, {200, 200}, popup)->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Box("d", {}, {100, 100}, popup);
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(Screen({}), hits);
  std::vector<std::string> names;
  for (const RaycastResult &hit : hits) names.push_back(hit.gameObject->name());
  // Canvas order comes first, then the order within a canvas: "d" at order 2 precedes "b" and "a"
  // at order 0.
  EXPECT_EQ(names, (std::vector<std::string>{"d", "b", "a"}));
  // Stops the test here on a wrong count, because the next checks index the list.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].sortingOrder, 2);
  EXPECT_EQ(hits[2].sortingOrder, 0);
  // The boxes reach 200 at most, so x 450 misses them. The vector still holds three hits, so an
  // empty result also shows that the call replaces its contents.
  EventSystem::RaycastAll(Screen({450, 0}), hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(UiRaycastTest, PointerOverUiFollowsTheFingerAndTheUiAsItIsNow) {
  GameObject *panel = Box("panel", {}, {200, 200});
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject()) << "no finger";
  Press(Screen({}));
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  // No frame runs between this and the check: the answer comes from the current UI, not from the
  // last frame's hit.
  panel->SetActive(false);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  panel->SetActive(true);
  MoveTo(Screen({300, 0}));
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
  // The finger was at x 300, off the panel, so the answer follows the point where it lifted. One
  // frame later there is no finger and the answer is false again.
  Release(Screen({0, 0}));
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject()) << "on the frame the finger lifts";
  app.Frame();
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

} // namespace
