// A run with the event system, a 1080x1920 canvas (one unit is one pixel, local (0, 0) at the
// screen's centre, y up) and a finger; plus components that write the UI events they receive
// into a journal, as "name:Down", "name:Click", ... so a test compares whole sequences.
#pragma once

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

using Calls = std::vector<std::string>;

class UiJournal {
public:
  void Add(const engine::GameObject *who, const char *what) {
    calls_.push_back(who->name() + ":" + what);
  }
  Calls Take() { return std::exchange(calls_, {}); }

private:
  Calls calls_;
};

// Takes presses and clicks.
class ClickProbe : public engine::Behaviour<ClickProbe>,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::PointerUpHandler,
                   public engine::ui::PointerClickHandler {
public:
  ClickProbe() = default;
  explicit ClickProbe(UiJournal *journal) : journal_(journal) {}
  void OnPointerDown(const engine::ui::PointerEventData &) override {
    journal_->Add(gameObject(), "Down");
  }
  void OnPointerUp(const engine::ui::PointerEventData &) override {
    journal_->Add(gameObject(), "Up");
  }
  void OnPointerClick(const engine::ui::PointerEventData &) override {
    journal_->Add(gameObject(), "Click");
  }

private:
  UiJournal *journal_ = nullptr;
};

// Can be dragged; remembers the event data of the last call.
class DragProbe : public engine::Behaviour<DragProbe>,
                  public engine::ui::InitializePotentialDragHandler,
                  public engine::ui::BeginDragHandler,
                  public engine::ui::DragHandler,
                  public engine::ui::EndDragHandler {
public:
  DragProbe() = default;
  DragProbe(UiJournal *journal, bool useThreshold = true)
      : journal_(journal), useThreshold_(useThreshold) {}
  void OnInitializePotentialDrag(engine::ui::PointerEventData &data) override {
    data.useDragThreshold = useThreshold_;
    journal_->Add(gameObject(), "Init");
  }
  void OnBeginDrag(const engine::ui::PointerEventData &data) override {
    last = data;
    journal_->Add(gameObject(), "Begin");
  }
  void OnDrag(const engine::ui::PointerEventData &data) override {
    last = data;
    journal_->Add(gameObject(), "Drag");
  }
  void OnEndDrag(const engine::ui::PointerEventData &data) override {
    last = data;
    journal_->Add(gameObject(), "End");
  }
  engine::ui::PointerEventData last;

private:
  UiJournal *journal_ = nullptr;
  bool useThreshold_ = true;
};

class DropProbe : public engine::Behaviour<DropProbe>, public engine::ui::DropHandler {
public:
  DropProbe() = default;
  explicit DropProbe(UiJournal *journal) : journal_(journal) {}
  void OnDrop(const engine::ui::PointerEventData &data) override {
    journal_->Add(gameObject(), "Drop");
    journal_->Add(data.pointerDrag, "Dropped");
  }

private:
  UiJournal *journal_ = nullptr;
};

// One run; a table of cases makes one per case.
class UiRun {
public:
  UiRun() {
    engine::ui::EventSystem::Install(app.app());
    canvas = engine::ui::CreateCanvas("Canvas");
  }

  // A flat image that takes presses, `size` units big, its centre `at` units from the centre of
  // its parent (the canvas unless given).
  engine::GameObject *Box(const std::string &name, engine::Vec2 at, engine::Vec2 size,
                          engine::GameObject *parent = nullptr) {
    engine::GameObject *go = engine::ui::CreateUiObject(
        name, (parent ? parent : canvas)->transform(), {.anchoredPosition = at, .sizeDelta = size});
    go->AddComponent<engine::ui::Image>();
    return go;
  }

  // The screen point (play-area pixels) of a canvas point.
  static engine::Vec2 Screen(engine::Vec2 canvasPoint) {
    return {540 + canvasPoint.x, 960 - canvasPoint.y};
  }

  // Finger gestures, one frame each, in play-area pixels.
  void Press(engine::Vec2 p) {
    engine::InputFeed::Current().PointerDown(p);
    app.Frame();
  }
  void MoveTo(engine::Vec2 p) {
    engine::InputFeed::Current().PointerMove(p);
    app.Frame();
  }
  void Release(engine::Vec2 p) {
    engine::InputFeed::Current().PointerUp(p);
    app.Frame();
  }
  void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }

  std::string HitName(engine::Vec2 screen) const {
    const engine::ui::RaycastResult hit = engine::ui::EventSystem::Raycast(screen);
    return hit ? hit.gameObject->name() : "";
  }

  TestApp app;
  engine::GameObject *canvas = nullptr;
  UiJournal journal;
};

class UiTest : public ::testing::Test, public UiRun {};

} // namespace testsupport
