/*
 * Drives the small interactive effects of the shell through real frames: touch sparkles, haptic
 * taps, callbacks from another thread, a clickable sprite, a staggered button panel and a blinking
 * sprite. Input goes in through the input feed, a frame lets the components react, and the result
 * is read from component state or from the trace file. The fixture resets the shared AppConstants
 * before and after each test, because several effects depend on those process-wide flags.
 */
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/shell/adjust_thread_dispatcher.h"
#include "game/shell/button_animator.h"
#include "game/shell/collider_click_script.h"
#include "game/shell/game_haptics.h"
#include "game/shell/sprite_blink_animator.h"
#include "game/shell/touch_particles.h"
#include "game/state/app_constants.h"
#include "support/trace_lines.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using engine::GameObject;
using engine::Vec2;

namespace {

// The default main camera: 192 pixels a world unit, world (0, 0) at the screen's centre.
struct EffectsTest : ::testing::Test {
  // The app's configuration takes the path of dir, so dir has to be declared before app: members
  // are constructed in order of declaration and destroyed in reverse.
  EffectsTest() : app(testsupport::TraceConfig(dir.path())) {
    game::ResetAppConstants();
    GameObject *cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
  }
  ~EffectsTest() override { game::ResetAppConstants(); }
  // Turns a world position into screen pixels. World y grows upwards and screen y downwards, hence
  // the minus: At(1, 1) is (732, 768).
  static Vec2 At(float worldX, float worldY) { return {540 + worldX * 192, 960 - worldY * 192}; }

  testsupport::TempDir dir;
  testsupport::TestApp app;
};

TEST_F(EffectsTest, ATapSparklesWhereTheFingerLiftsAndADragDoesNot) {
  // The limit lies between 0.09 and 0.11 world units. Each distance is split into 0.6 and 0.8
  // parts, whose length is again the distance, so a diagonal drag is measured rather than one
  // along an axis.
  struct {
    float moved; // world units between press and release
    bool sparkles;
  } const cases[] = {{0, true}, {0.09f, true}, {0.11f, false}, {1.5f, false}};
  for (const auto &c : cases) {
    GameObject *go = GameObject::Create("Sparkle");
    go->transform()->SetPosition({0, 0, 5});
    // With looping and play on awake switched off, the system emits only if the script starts it.
    engine::ParticleSystemDef once;
    once.looping = false;
    once.playOnAwake = false;
    auto *particles = go->AddComponent<engine::ParticleSystem>(once);
    go->AddComponent<game::TouchParticles>();
    app.Frame();
    engine::InputFeed::Current().PointerDown(At(1, 1));
    app.Frame();
    engine::InputFeed::Current().PointerMove(At(1 + c.moved * 0.6f, 1 + c.moved * 0.8f));
    app.Frame();
    engine::InputFeed::Current().PointerUp(At(1 + c.moved * 0.6f, 1 + c.moved * 0.8f));
    app.Frame();
    EXPECT_EQ(particles->isEmitting(), c.sparkles) << c.moved;
    if (c.sparkles) {
      EXPECT_NEAR(go->transform()->position().x, 1 + c.moved * 0.6f, 1e-3);
      EXPECT_FLOAT_EQ(go->transform()->position().z, 5) << "depth kept";
    }
    // The old sparkle goes before the next case, so its script does not answer the next case's
    // touches.
    engine::Destroy(go);
    app.Frame();
  }
}

TEST_F(EffectsTest, HapticTapsOnlyWhileHapticsAreOn) {
  game::GameHaptics::Selection();
  game::GameHaptics::HeavyImpact();
  game::AppConstants.isHaptic = false;
  game::GameHaptics::Warning();
  const auto taps = testsupport::TraceRecords(testsupport::TracePath(dir.path()), "haptic");
  // An assertion that stops the test, because the lines below index both records. The Warning call
  // came after the flag was cleared and must not add a third.
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0].value("pattern", ""), "Selection");
  EXPECT_EQ(taps[1].value("pattern", ""), "Heavy");
}

TEST_F(EffectsTest, CallbacksFromAnotherThreadRunOnTheMainThreadNextFrame) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int> ran = 0;
  std::thread::id ranOn;
  std::thread sdk([&] {
    game::AdjustThreadDispatcher::RunOnMainThread([&] {
      ranOn = std::this_thread::get_id();
      ++ran;
    });
    // An empty callback must neither crash the next frame nor disturb the real one.
    game::AdjustThreadDispatcher::RunOnMainThread(nullptr);
  });
  // After the join both calls have been made, so a count of 0 proves that they were queued and not
  // run on the calling thread.
  sdk.join();
  EXPECT_EQ(ran, 0);
  app.Frame();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(ranOn, mainThread);
}

TEST_F(EffectsTest, ASpriteButtonClicksOncePerEnablingAndDimsAndBrightens) {
  GameObject *go = GameObject::Create("PcScreen");
  auto *sprite = go->AddComponent<engine::SpriteRenderer>();
  go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  auto *button = go->AddComponent<game::ColliderClickScript>();
  int clicks = 0;
  button->onButtonClick = [&] { ++clicks; };
  auto tap = [&] {
    engine::InputFeed::Current().PointerDown(At(0, 0));
    app.Frame();
    engine::InputFeed::Current().PointerUp(At(0, 0));
    app.Frame();
  };
  engine::ui::EventSystem::Install(app.app());
  tap();
  EXPECT_EQ(clicks, 1);
  float dimmest = 1;
  // Thirty frames are enough to catch the lowest point of the dimming; the 40 frames after the
  // second tap let the sprite return to full alpha.
  for (int frame = 0; frame < 30; ++frame) {
    app.Frame();
    dimmest = std::min(dimmest, sprite->color().a);
  }
  EXPECT_NEAR(dimmest, 0.5f, 0.02f);
  tap();
  EXPECT_EQ(clicks, 1) << "once per enabling";
  app.Frames(40);
  EXPECT_FLOAT_EQ(sprite->color().a, 1);

  // Enabling again makes the button clickable once more. The tap ignored below does not use up
  // that click, as the tap after it still counts.
  button->SetEnabled(false);
  button->SetEnabled(true);
  button->isGameoverPcScreen = true;
  game::GamerRoomZoom::isZoomingInProcess = true;
  game::AppConstants.noThanksBtnClicked = true;
  tap();
  EXPECT_EQ(clicks, 1) << "the game-over screen is dead after no-thanks";
  game::AppConstants.noThanksBtnClicked = false;
  tap();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(game::GamerRoomZoom::isZoomingInProcess);
}

// Opening starts button i at 0.05 + 0.1 x i seconds, so the last one runs from 0.25 to 0.75 s.
// Closing runs the other way: button 2 shrinks from 0 to 0.5 s, button 0 from 0.2 to 0.7 s. At 60
// frames a second, 32 frames (0.53 s) fall between those two ends and 44 frames (0.73 s) after
// both.
TEST_F(EffectsTest, ButtonsEnterOneAfterAnotherAndLeaveInReverse) {
  GameObject *panel = GameObject::Create("Panel");
  // The panel stays inactive until the button list is complete, so that enabling the animator
  // finds all three.
  panel->SetActive(false);
  std::vector<engine::ui::Image *> images;
  for (int i = 0; i < 3; ++i) {
    GameObject *b = GameObject::Create("Button" + std::to_string(i), panel->transform());
    b->transform()->SetLocalScale({1.5f, 1.5f, 1});
    images.push_back(b->AddComponent<engine::ui::Image>());
  }
  images[2]->SetColor(images[2]->color().WithAlpha(0.8f));
  auto *animator = panel->AddComponent<game::ButtonAnimator>();
  for (auto *image : images) animator->buttons.push_back(image);
  panel->SetActive(true);
  EXPECT_FLOAT_EQ(images[0]->transform()->localScale().x, 0);
  EXPECT_FLOAT_EQ(images[2]->color().a, 0);
  // 0.05 s, then button i grows over 0.5 s from 0.1 s x i.
  app.Frames(10);
  EXPECT_GT(images[0]->transform()->localScale().x, 0);
  EXPECT_FLOAT_EQ(images[2]->transform()->localScale().x, 0) << "the last one waits its turn";
  app.Frames(24);
  EXPECT_NEAR(images[0]->transform()->localScale().x, 1.5f, 1e-3);
  app.Frames(20);
  EXPECT_NEAR(images[2]->transform()->localScale().x, 1.5f, 1e-3);
  EXPECT_NEAR(images[2]->color().a, 0.8f, 1e-3) << "back to its own alpha";

  bool closed = false;
  struct Closer : engine::Behaviour<Closer> {};
  auto *owner = panel->AddComponent<Closer>();
  // The pointers are passed as parameters because a coroutine copies its parameters into its own
  // frame, while captures would stay in the temporary lambda and be gone after the first
  // suspension.
  owner->StartCoroutine([](game::ButtonAnimator *a, bool *done) -> engine::Routine {
    co_await a->ClosePanel();
    *done = true;
  }(animator, &closed));
  app.Frames(32);
  EXPECT_NEAR(images[2]->transform()->localScale().x, 0, 1e-3) << "the last one leaves first";
  EXPECT_GT(images[0]->transform()->localScale().x, 0);
  EXPECT_FALSE(closed);
  app.Frames(12);
  EXPECT_TRUE(closed) << "after duration + delay x (count - 1)";
  EXPECT_NEAR(images[0]->transform()->localScale().x, 0, 1e-3);
}

TEST_F(EffectsTest, ABlinkEndsFullyVisible) {
  GameObject *go = GameObject::Create("Star");
  auto *sprite = go->AddComponent<engine::SpriteRenderer>();
  go->AddComponent<game::SpriteBlinkAnimator>();
  app.Frames(16);
  EXPECT_LT(sprite->color().a, 0.6f);
  // Together with the 16 frames above this makes 201 frames, or 3.35 s, by which time the blink
  // must have ended.
  app.Frames(3 * 60 + 5);
  EXPECT_FLOAT_EQ(sprite->color().a, 1);
}

} // namespace
