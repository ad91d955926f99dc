/*
 * Plays finger gestures on a canvas and compares the whole sequence of UI events its objects
 * receive. The table test builds a new run and Board per gesture, feeds one step a frame and reads
 * the journal at the end. The fixture tests after it cover what a table of names cannot show: the
 * contents of the event data, a press and release fed in one frame, and objects that vanish while
 * pressed. Canvas units equal pixels here, so distances in the steps compare directly with the
 * drag threshold.
 */
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "ui_fixture.h"

#include <vector>

using engine::GameObject;
using engine::Vec2;
using testsupport::Calls;
using testsupport::ClickProbe;
using testsupport::DragProbe;
using testsupport::DropProbe;
using testsupport::UiRun;
using namespace engine::ui;

namespace {

// A draggable strip holding a button; apart from it a plain button, a sticker that is both
// draggable and clickable, a knob that drags without a threshold, and a drop target.
struct Board {
  // The probes keep a pointer to the run's journal, so the run must outlive the objects built
  // here.
  explicit Board(UiRun &run) {
    strip = run.Box("strip", {}, {800, 300});
    strip->AddComponent<DragProbe>(&run.journal);
    GameObject *button = run.Box("button", {}, {200, 200}, strip);
    // The button handles clicks but no drags, so a press on it offers the drag to its parent, the
    // strip.
    button->AddComponent<ClickProbe>(&run.journal);
    run.Box("free", {0, 500}, {200, 200})->AddComponent<ClickProbe>(&run.journal);
    run.Box("target", {0, -500}, {200, 200})->AddComponent<DropProbe>(&run.journal);
    GameObject *sticker = run.Box("sticker", {300, 500}, {150, 150});
    sticker->AddComponent<ClickProbe>(&run.journal);
    sticker->AddComponent<DragProbe>(&run.journal);
    // The false makes the probe clear useDragThreshold when the press sets up the drag.
    run.Box("knob", {-300, 500}, {150, 150})->AddComponent<DragProbe>(&run.journal, false);
  }
  GameObject *strip;
};

enum class Op { Press, Move, Release };
struct Step {
  Op op;
  Vec2 at; // canvas units
};

struct GestureCase {
  const char *name;
  std::vector<Step> steps;
  Calls expected;
};

TEST(UiPointerTest, ClicksDragsAndDropsFollowTheGesture) {
  const Vec2 button{0, 0}, free{0, 500}, sticker{300, 500}, knob{-300, 500}, target{0, -500};
  // The threshold is 10 pixels: a move of 9 still clicks, while (6, 8), at a distance of exactly
  // 10, starts a drag. The frame that starts it sends both Begin and Drag. If the dragged object
  // is not the pressed one, the pressed one gets Up first and loses its click. If it is the same
  // object, Up and a possible Click wait for the release and come before End, as does Drop.
  // "Dropped" is logged under the name of the object dragged, not the target.
  const GestureCase cases[] = {
      {"a tap clicks the button and bubbles the drag set-up to the strip",
       {{Op::Press, button}, {Op::Release, button}},
       {"button:Down", "strip:Init", "button:Up", "button:Click"}},
      {"moving less than the threshold still clicks",
       {{Op::Press, button}, {Op::Move, {9, 0}}, {Op::Release, {9, 0}}},
       {"button:Down", "strip:Init", "button:Up", "button:Click"}},
      {"releasing over another element does not click",
       {{Op::Press, free}, {Op::Move, target}, {Op::Release, target}},
       {"free:Down", "free:Up"}},
      {"leaving and coming back before the release still clicks",
       {{Op::Press, free}, {Op::Move, {0, 0}}, {Op::Move, free}, {Op::Release, free}},
       {"free:Down", "free:Up", "free:Click"}},
      {"dragging the strip past the threshold takes the press from the button",
       {{Op::Press, button}, {Op::Move, {30, 0}}, {Op::Move, {0, 0}}, {Op::Release, button}},
       {"button:Down", "strip:Init", "button:Up", "strip:Begin", "strip:Drag", "strip:Drag",
        "strip:End"}},
      {"the drag begins at exactly the threshold",
       {{Op::Press, button}, {Op::Move, {6, 8}}, {Op::Release, {6, 8}}},
       {"button:Down", "strip:Init", "button:Up", "strip:Begin", "strip:Drag", "strip:End"}},
      {"dragging the pressed object itself keeps its click",
       {{Op::Press, sticker}, {Op::Move, {340, 500}}, {Op::Move, sticker}, {Op::Release, sticker}},
       {"sticker:Down", "sticker:Init", "sticker:Begin", "sticker:Drag", "sticker:Drag",
        "sticker:Up", "sticker:Click", "sticker:End"}},
      {"a drag released over a drop target drops there",
       {{Op::Press, sticker}, {Op::Move, target}, {Op::Release, target}},
       {"sticker:Down", "sticker:Init", "sticker:Begin", "sticker:Drag", "sticker:Up",
        "target:Drop", "sticker:Dropped", "sticker:End"}},
      {"a handler that turns the threshold off drags with the first movement",
       {{Op::Press, knob}, {Op::Move, knob + Vec2{1, 0}}, {Op::Release, knob + Vec2{1, 0}}},
       {"knob:Init", "knob:Begin", "knob:Drag", "knob:End"}},
      {"a still finger sends no drag, even without a threshold",
       {{Op::Press, knob}, {Op::Release, knob}},
       {"knob:Init"}},
      {"a press on nothing reaches nobody",
       {{Op::Press, {450, -900}}, {Op::Move, button}, {Op::Release, button}},
       {}},
  };
  for (const GestureCase &c : cases) {
    SCOPED_TRACE(c.name);
    // A new run per case keeps a held finger or leftover journal entries from reaching the next
    // one.
    UiRun run;
    Board board(run);
    for (const Step &s : c.steps) {
      const Vec2 p = UiRun::Screen(s.at);
      if (s.op == Op::Press)
        run.Press(p);
      else if (s.op == Op::Move)
        run.MoveTo(p);
      else
        run.Release(p);
    }
    // One more frame after the last step would bring out an event sent late.
    run.app.Frame();
    EXPECT_EQ(run.journal.Take(), c.expected);
  }
}

class UiPointerDataTest : public testsupport::UiTest {};

TEST_F(UiPointerDataTest, EventDataCarriesPositionsDeltaPressAndTheCanvasCamera) {
  GameObject *camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  auto *camera = camObject->AddComponent<engine::Camera>();
  GameObject *world = CreateCanvas("World", {.renderMode = RenderMode::ScreenSpaceCamera});
  world->GetComponent<Canvas>()->worldCamera = camera;
  GameObject *item = Box("item", {}, {200, 200}, world);
  auto *drag = item->AddComponent<DragProbe>(&journal);

  // Raw screen pixels, not canvas units: the item spans x 440..640 and y 860..1060, so the finger
  // stays on it throughout. The press itself leaves drag->last untouched, since the probe stores
  // data from Begin onwards.
  Press({500, 900}); // a long way from where the finger last was: no movement
  MoveTo({520, 900});
  // These values come from the Drag that follows Begin in the same frame. The delta is the full 20
  // pixels since the press, with no threshold taken off.
  EXPECT_EQ(drag->last.position, (Vec2{520, 900}));
  EXPECT_EQ(drag->last.delta, (Vec2{20, 0}));
  EXPECT_EQ(drag->last.pressPosition, (Vec2{500, 900}));
  EXPECT_EQ(drag->last.pressEventCamera, camera);
  EXPECT_EQ(drag->last.pointerDrag, item);
  EXPECT_EQ(drag->last.pointerPress, nullptr) << "nothing took the press: no down or click";
  EXPECT_TRUE(drag->last.dragging);
  MoveTo({525, 890});
  // The delta counts from the previous move, not from the press, and y is negative because the
  // finger moved up the screen.
  EXPECT_EQ(drag->last.delta, (Vec2{5, -10}));
  EXPECT_EQ(drag->last.pointerCurrentRaycast.gameObject, item);
  EXPECT_EQ(drag->last.pointerCurrentRaycast.eventCamera, camera);
  // Releasing where the last move ended sends End without another Drag.
  Release({525, 890});
  EXPECT_EQ(journal.Take(),
            (Calls{"item:Init", "item:Begin", "item:Drag", "item:Drag", "item:End"}));
}

TEST_F(UiPointerDataTest, ATapWithinOneFrameStillPressesThenClicks) {
  Box("button", {}, {200, 200})->AddComponent<ClickProbe>(&journal);
  // Fed directly because Press and Release each run a frame. The release is held back to the next
  // frame, so a quick tap is not lost.
  engine::InputFeed::Current().PointerDown(Screen({}));
  engine::InputFeed::Current().PointerUp(Screen({}));
  app.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"button:Down"}));
  app.Frame();
  EXPECT_EQ(journal.Take(), (Calls{"button:Up", "button:Click"}));
}

TEST_F(UiPointerDataTest, ObjectsDestroyedOrHiddenMidPressHearNothingMore) {
  GameObject *button = Box("button", {}, {200, 200});
  button->AddComponent<ClickProbe>(&journal);
  GameObject *sticker = Box("sticker", {0, 500}, {200, 200});
  sticker->AddComponent<DragProbe>(&journal);

  Press(Screen({}));
  // The finger is still down on the button. Neither the frame after nor the release may send it Up
  // or Click.
  app.world().Destroy(button);
  app.Frame();
  Release(Screen({}));
  EXPECT_EQ(journal.Take(), (Calls{"button:Down"}));

  Press(Screen({0, 500}));
  // 50 pixels are past the threshold, so the drag is running when the sticker is hidden. It then
  // gets neither Drag nor End.
  MoveTo(Screen({0, 550}));
  sticker->SetActive(false);
  MoveTo(Screen({0, 600}));
  Release(Screen({0, 600}));
  EXPECT_EQ(journal.Take(), (Calls{"sticker:Init", "sticker:Begin", "sticker:Drag"}));
  sticker->SetActive(true);
  // Init alone shows that the old drag was dropped while the sticker was hidden: a remaining one
  // would add Drag or End here.
  Tap(Screen({0, 500}));
  EXPECT_EQ(journal.Take(), (Calls{"sticker:Init"})) << "a fresh press after the lost one";
}

} // namespace
