/*
 * Plays finger gestures on 2x2 boxes in the scene and compares the mouse callbacks their colliders
 * receive. A gesture goes from world units through At to a screen pixel, then through the
 * fixture's input helpers, which run a frame per event; MouseProbe writes what arrives into the
 * shared journal. Take empties that journal, so each check sees just the calls since the previous
 * one.
 */
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Vec2;
using testsupport::Calls;
using testsupport::UiJournal;

namespace {

class MouseProbe : public engine::Behaviour<MouseProbe>, public engine::ColliderPointerHandler {
public:
  MouseProbe() = default;
  explicit MouseProbe(UiJournal *journal) : journal_(journal) {}
  void OnMouseDown() override { journal_->Add(gameObject(), "MouseDown"); }
  void OnMouseDrag() override { journal_->Add(gameObject(), "MouseDrag"); }
  void OnMouseUp() override { journal_->Add(gameObject(), "MouseUp"); }
  void OnMouseUpAsButton() override { journal_->Add(gameObject(), "Button"); }

private:
  // Stays null after default construction, and the callbacks dereference it, so a probe that is to
  // be pressed must be given a journal.
  UiJournal *journal_ = nullptr;
};

// The main camera shows 10 units of height: 192 pixels a unit, world (0, 0) at the screen's
// centre. Scene objects are 2x2 boxes.
class UiColliderPressTest : public testsupport::UiTest {
protected:
  UiColliderPressTest() {
    GameObject *cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
  }
  GameObject *Prop(const char *name, Vec2 at, int sortingOrder = 0) {
    GameObject *go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sortingOrder = sortingOrder});
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    go->AddComponent<MouseProbe>(&journal);
    return go;
  }
  // Screen y grows downwards, hence the minus: world (0.5, 0) is pixel (636, 960), and world (0,
  // 1) is pixel (540, 768).
  static Vec2 At(Vec2 world) { return {540 + world.x * 192, 960 - world.y * 192}; }
};

TEST_F(UiColliderPressTest, ASceneObjectActsAsAButtonWhenNoUiIsOnTop) {
  Prop("card", {});
  Press(At({0.5f, 0}));
  // A held frame without movement already sends one MouseDrag; the move below sends the second.
  app.Frame();
  MoveTo(At({0.53f, 0})); // 6 pixels: a finger's wobble, still a press
  Release(At({0.53f, 0}));
  EXPECT_EQ(journal.Take(), (Calls{"card:MouseDown", "card:MouseDrag", "card:MouseDrag",
                                   "card:MouseUp", "card:Button"}));

  // No frame runs between these two, so no MouseDrag appears. The card ends at x 1, so x 3 is off
  // it.
  Press(At({0.5f, 0}));
  Release(At({3, 0}));
  EXPECT_EQ(journal.Take(), (Calls{"card:MouseDown", "card:MouseUp"})) << "released off it";

  // 0.4 units are 77 pixels, past the drag threshold: a swipe across the card, ending on it.
  Press(At({-0.5f, 0}));
  app.Frame();
  MoveTo(At({-0.1f, 0}));
  Release(At({-0.1f, 0}));
  EXPECT_EQ(journal.Take(), (Calls{"card:MouseDown", "card:MouseDrag", "card:MouseDrag",
                                   "card:MouseUp"}))
      << "a swipe that began on it";

  // The panel reaches 200 pixels from the centre and the tap lands 96 pixels from it, so both
  // panel and card lie under the finger.
  GameObject *panel = Box("panel", {}, {400, 400});
  Tap(At({0.5f, 0}));
  EXPECT_EQ(journal.Take(), Calls{}) << "a UI image covers the card";
  panel->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
  Tap(At({0.5f, 0}));
  EXPECT_EQ(journal.Take(), (Calls{"card:MouseDown", "card:MouseUp", "card:Button"}))
      << "a panel that lets presses through";
}

TEST_F(UiColliderPressTest, TheTopMostSpriteTakesThePress) {
  Prop("front", {}, 5);
  Prop("back", {0.5f, 0}, 0); // enabled later, but drawn below
  // The front box spans x -1..1 and the back one -0.5..1.5: 0.7 lies in both, 1.2 in the back one
  // alone.
  Tap(At({0.7f, 0}));
  EXPECT_EQ(journal.Take(), (Calls{"front:MouseDown", "front:MouseUp", "front:Button"}));
  Tap(At({1.2f, 0}));
  EXPECT_EQ(journal.Take(), (Calls{"back:MouseDown", "back:MouseUp", "back:Button"}));
}

TEST_F(UiColliderPressTest, CollidersOnUiObjectsAndScenesWithoutACameraTakeNoPresses) {
  GameObject *uiThing = engine::ui::CreateUiObject("uiThing", canvas->transform());
  // The object has no Image, so it does not cover the card as UI either, though its collider is
  // large enough to contain the tapped point.
  uiThing->AddComponent<engine::BoxCollider2D>()->size = {2000, 2000};
  uiThing->AddComponent<MouseProbe>(&journal);
  Prop("card", {});
  Tap(At({}));
  EXPECT_EQ(journal.Take(), (Calls{"card:MouseDown", "card:MouseUp", "card:Button"}));

  GameObject::Find("Main Camera")->SetActive(false);
  Tap(At({}));
  EXPECT_EQ(journal.Take(), Calls{});
}

} // namespace
