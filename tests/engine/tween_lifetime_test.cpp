// Tweens and the objects they touch: targets that die, killing and completing by target,
// callbacks that change the set of tweens mid-update, routines that wait for a tween, and the
// per-frame cost.
#include "engine/core/block_pool.h"
#include "support/alloc_counter.h"
#include "tween_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vec3;
namespace tween = engine::tween;

class TweenLifetime : public testsupport::TweenTest {};

// A component whose value is tweened through a setter that counts its calls.
struct Meter : public engine::Behaviour<Meter> {
  float level = 0;
  int writes = 0;
  Tween FillTo(float to, float duration) {
    return tween::To(
        this, [this] { return level; },
        [this](float v) {
          level = v;
          ++writes;
        },
        to, duration);
  }
};

TEST_F(TweenLifetime, ATweenWhoseTargetWasDestroyedIsDroppedWithoutTouchingIt) {
  Meter *meter = engine::GameObject::Create("meter")->AddComponent<Meter>();
  Transform *t = MakeTransform("moved");
  int callbacks = 0;
  meter->FillTo(1, 1).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
  const Tween move = tween::Move(t, {1, 0, 0}, 1).OnComplete([&] { ++callbacks; });
  Frame(0.25);
  ASSERT_EQ(meter->writes, 1);
  callbacks = 0;
  world.Destroy(meter->gameObject());
  world.Destroy(t->gameObject());
  world.FlushDestroyed(); // freed now: a write through them would be a use after free
  Frame(0.25);
  Frame(1);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, KillAndCompleteByTargetFindOnlyThatTargetsTweens) {
  Transform *a = MakeTransform("a"), *b = MakeTransform("b");
  int completions = 0;
  tween::Move(a, {4, 0, 0}, 1).OnComplete([&] { ++completions; });
  tween::Scale(a, 2, 1).OnComplete([&] { ++completions; });
  const Tween other = tween::Move(b, {4, 0, 0}, 1).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_TRUE(tween::IsTweening(a));
  EXPECT_EQ(tween::Complete(a), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(testsupport::Near(a->position(), {4, 0, 0}));
  EXPECT_TRUE(testsupport::Near(a->localScale(), {2, 2, 2}));
  EXPECT_FALSE(tween::IsTweening(a));

  tween::Move(a, {0, 0, 0}, 1).OnComplete([&] { ++completions; });
  EXPECT_EQ(tween::Kill(a), 1);
  EXPECT_EQ(tween::Kill(a), 0);
  Frame(0.25);
  EXPECT_TRUE(testsupport::Near(a->position(), {4, 0, 0})) << "killed where it stood";
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(other.IsPlaying());
  EXPECT_TRUE(testsupport::Near(b->position(), {2, 0, 0}));

  EXPECT_EQ(tween::Kill(b, true), 1);
  EXPECT_TRUE(testsupport::Near(b->position(), {4, 0, 0}));
}

TEST_F(TweenLifetime, KillingByTargetInsideAnotherTweensCallbackStopsItAtOnce) {
  // Tweens update in creation order: `early` has already moved this frame when the callback
  // runs, `late` has not.
  Transform *early = MakeTransform("early"), *late = MakeTransform("late");
  int callbacks = 0;
  tween::Move(early, {1, 0, 0}, 1).SetEase(Ease::Linear).OnUpdate([&] { ++callbacks; });
  tween::To([] { return 0.0f; }, [](float) {}, 1, 0.5f).OnComplete([&] {
    tween::Kill(early);
    tween::Kill(late);
  });
  tween::Move(late, {1, 0, 0}, 1).SetEase(Ease::Linear).OnUpdate([&] { ++callbacks; });
  Frame(0.25);
  ASSERT_EQ(callbacks, 2);
  Frame(0.25);
  EXPECT_EQ(callbacks, 3) << "only early moved in the killing frame";
  EXPECT_FLOAT_EQ(early->position().x, 0.5f);
  EXPECT_FLOAT_EQ(late->position().x, 0.25f);
  Frame(0.25);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, CallbacksCanMakeKillAndCompleteTweensDuringTheUpdate) {
  Transform *t = MakeTransform();
  std::vector<std::string> log;
  Tween self;
  int selfCompletions = 0;
  // Completes itself from its own first update: it ends once, at its end value.
  self = tween::MoveY(t, 3, 1).OnUpdate([&] { self.Complete(); }).OnComplete([&] {
    ++selfCompletions;
  });
  // Chains a new tween from its end; the new one starts next frame.
  tween::MoveX(t, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
    log.push_back("chained");
    tween::MoveX(t, 3, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("second"); });
  });
  // Kills everything, itself included, half way through the chained one (which updates after
  // it, being younger).
  tween::To([] { return 0.0f; }, [](float) {}, 1, 0.75f).OnComplete([&] {
    log.push_back("kill all");
    tween::KillAll();
  });
  Frame(0.25);
  EXPECT_EQ(selfCompletions, 1);
  EXPECT_FLOAT_EQ(t->position().y, 3);
  EXPECT_EQ(log, std::vector<std::string>{"chained"});
  EXPECT_FLOAT_EQ(t->position().x, 1) << "the chained tween waits for the next frame";
  Frame(0.25);
  EXPECT_FLOAT_EQ(t->position().x, 2);
  Frame(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"chained", "kill all"}));
  Frame(0.5);
  EXPECT_FLOAT_EQ(t->position().x, 2);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, KillingATweenFromItsOwnUpdateSkipsItsCompletion) {
  int completions = 0;
  Tween t;
  t = tween::To([] { return 0.0f; }, [](float) {}, 1, 0.25f)
          .OnUpdate([&] { t.Kill(); })
          .OnComplete([&] { ++completions; });
  Frame(0.5);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(t.IsActive());
}

// A component whose routines record when their waits ended.
struct Waiter : public engine::Behaviour<Waiter> {
  std::vector<int64_t> resumedOnFrame;
  engine::Routine WaitFor(Tween tween) {
    co_await tween.WaitForCompletion();
    resumedOnFrame.push_back(engine::Time::frameCount());
  }
};

TEST_F(TweenLifetime, ARoutineWaitsForATweenToCompleteOrBeKilled) {
  auto *waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  Transform *t = MakeTransform();
  const Tween done = tween::Move(t, {1, 0, 0}, 0.5f);
  const Tween killed = tween::Scale(t, 2, 10);
  Sequence seq = tween::NewSequence();
  seq.AppendInterval(0.75f);
  waiter->StartCoroutine(waiter->WaitFor(done));
  waiter->StartCoroutine(waiter->WaitFor(killed));
  waiter->StartCoroutine(waiter->WaitFor(seq));
  // Routines resume before the tweens step, as in the App: `done` completes on frame 2, after
  // that frame's routines ran, so its waiter resumes on frame 3.
  Frames(2, 0.25);
  EXPECT_TRUE(waiter->resumedOnFrame.empty());
  killed.Kill();
  Frame(0.25); // the kill and the completion both end their waits now; `seq` completes now too
  EXPECT_EQ(waiter->resumedOnFrame, (std::vector<int64_t>{3, 3}));
  Frame(0.25);
  EXPECT_EQ(waiter->resumedOnFrame, (std::vector<int64_t>{3, 3, 4}));
}

TEST_F(TweenLifetime, AWaitForATweenKeptAliveEndsWhenItCompletes) {
  auto *waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  const Tween kept = tween::To([] { return 0.0f; }, [](float) {}, 1, 0.25f).SetAutoKill(false);
  waiter->StartCoroutine(waiter->WaitFor(kept));
  Frames(2, 0.25); // completes on frame 1, after that frame's routines
  EXPECT_EQ(waiter->resumedOnFrame, std::vector<int64_t>{2});
  EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenLifetime, AFrameOfAThousandRunningTweensAllocatesNothing) {
  std::vector<Transform *> objects;
  for (int i = 0; i < 250; ++i) objects.push_back(MakeTransform("o" + std::to_string(i)));
  int updates = 0;
  for (int i = 0; i < 250; ++i) {
    Transform *t = objects[static_cast<size_t>(i)];
    const float f = static_cast<float>(i);
    tween::Move(t, {f, f, 0}, 5).SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
    tween::Rotate(t, {0, 0, 360}, 3, tween::RotateMode::FastBeyond360).SetLoops(-1);
    tween::PunchScale(t, {0.2f, 0.2f, 0}, 2, 3).SetDelay(0.05f).SetLoops(-1);
    Sequence seq = tween::NewSequence();
    seq.Append(tween::LocalJump(t, {1, 0, 0}, 1, 2, 1))
        .AppendCallback([&updates] { ++updates; })
        .Join(tween::ShakePosition(t, 1, {0.1f, 0.1f, 0}))
        .AppendInterval(0.5f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  ASSERT_EQ(tweens.activeCount(), 1000u);
  Frames(30, 1.0 / 60); // warm up: every tween and sequence has started
  for (int frame = 0; frame < 60; ++frame) {
    engine::Time::Advance(1.0 / 60);
    EXPECT_EQ(testsupport::CountAllocations([&] {
                tweens.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
              }),
              0)
        << "frame " << frame;
  }
  EXPECT_GT(updates, 250 * 60);
  EXPECT_EQ(tweens.activeCount(), 1000u);
}

// A sequence's tweens leave the frame's list when it is next tidied, at the end of the update: a
// sequence killed on the frame it was made must take its tweens with it, whether they were made
// before or after it.
TEST_F(TweenLifetime, ASequenceKilledOnTheFrameItWasMadeTakesItsTweensWithIt) {
  Transform *t = MakeTransform();
  Tween before = tween::Move(t, {1, 0, 0}, 1);
  Sequence sway = tween::NewSequence();
  sway.Append(before).Append(tween::Scale(t, 2, 1)).SetTarget(t);
  tween::Kill(t);
  Frame(0.1);
  EXPECT_EQ(tweens.activeCount(), 0u);
  // The room they leave is taken by new tweens, each once.
  Tween a = tween::Move(t, {0, 3, 0}, 1), b = tween::Move(t, {0, 3, 0}, 1),
        c = tween::Scale(t, 3, 1);
  EXPECT_NE(a.id().index, b.id().index);
  EXPECT_NE(b.id().index, c.id().index);
  EXPECT_NE(a.id().index, c.id().index);
  Frames(70, 1.0 / 60);
  EXPECT_TRUE(testsupport::Near(t->position(), {0, 3, 0}));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, ATweenAndSequenceMadeAgainTakeTheRoomOfOnesThatEnded) {
  if (!engine::block_pool::kPooled) GTEST_SKIP() << "blocks are not pooled under AddressSanitizer";
  Transform *t = MakeTransform();
  const auto lift = [&] { // as a turning page lifts: a sequence of two scales, run out
    tween::NewSequence().Append(tween::Scale(t, 1.02f, 0.1f)).Append(tween::Scale(t, 1.0f, 0.1f));
    tween::Move(t, {1, 0, 0}, 0.1f);
    Frames(20, 1.0 / 60);
  };
  lift();
  EXPECT_EQ(testsupport::CountAllocations(lift), 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

} // namespace
