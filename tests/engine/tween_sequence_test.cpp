// Sequences: where items sit on the timeline, the order things happen in, loops, and how a
// sequence ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vec3;
namespace tween = engine::tween;

// Steps sequences by hand-sized frames and reads positions, scales and a callback log to pin down
// where items sit, what order they run in and how a sequence ends. Each test builds its main
// sequence in `seq`, a fixture member because the callbacks from Mark read its elapsed time when
// they run. MoveTo keeps moves linear, so a position at a given time can be worked out by hand.
// Frame steps add up, so the expected values after a step depend on the steps before it.
class TweenSequence : public testsupport::TweenTest {
protected:
  Tween MoveTo(Transform *t, Vec3 to, float duration = 1) {
    return tween::Move(t, to, duration).SetEase(Ease::Linear);
  }
  // A callback that writes its name and the sequence's time in the frame it ran into the log.
  std::function<void()> Mark(const std::string &name) {
    // The name is copied, but `seq` is read when the callback runs, so the sequence under test
    // must be in `seq` by then. The time is where the frame ended, not where the callback sits:
    // one placed at 0.5 s and crossed by a frame ending at 1.5 s logs "@1.50". Four characters
    // give two decimals, cut rather than rounded, for times below 10 s.
    return [this, name] { log.push_back(name + "@" + std::to_string(seq.Elapsed()).substr(0, 4)); };
  }
  Sequence seq;
  std::vector<std::string> log;
};

TEST_F(TweenSequence, AppendedMovesChainFromEachOthersEnd) {
  Transform *t = MakeTransform();
  seq = tween::NewSequence();
  seq.Append(MoveTo(t, {2, 0, 0})).Append(MoveTo(t, {2, 4, 0}));
  EXPECT_EQ(tweens.activeCount(), 1u) << "nested tweens count with their sequence";
  EXPECT_FLOAT_EQ(seq.Duration(), 2);
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {1, 0, 0}));
  // This frame runs from 0.5 to 1.5 s and crosses the join at 1 s. The first move has to land on
  // its end before the second reads its start, or x would not be exactly 2; half of the second
  // move then gives y = 2.
  Frame(1);
  EXPECT_TRUE(testsupport::Near(t->position(), {2, 2, 0})) << "the second starts where the first ended";
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {2, 4, 0}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, JoinInsertAndIntervalsPlaceItemsOnTheTimeline) {
  Transform *a = MakeTransform("a"), *b = MakeTransform("b"), *c = MakeTransform("c");
  seq = tween::NewSequence();
  seq.AppendInterval(1)                   // 0..1 nothing
      .Append(MoveTo(a, {4, 0, 0}, 2))    // 1..3
      .Join(MoveTo(b, {0, 4, 0}, 1))      // 1..2, with a
      .Insert(0.5f, MoveTo(c, {0, 0, 4})) // 0.5..1.5
      .PrependInterval(1);                // everything one second later
  // The last item to end is a's move at 3 s, and the prepended second shifts that to 4. Items that
  // overlap add nothing to the length.
  EXPECT_FLOAT_EQ(seq.Duration(), 4);
  struct Expect {
    double time;
    Vec3 a, b, c;
  };
  // With the shift, c runs from 1.5 to 2.5 s, a from 2 to 4 and b from 2 to 3. At 3.5 s a is three
  // quarters along, so x = 3, while b and c hold their ends.
  const Expect expected[] = {
      {1.5, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {2, {0, 0, 0}, {0, 0, 0}, {0, 0, 2}},
      {2.5, {1, 0, 0}, {0, 2, 0}, {0, 0, 4}},
      {3.5, {3, 0, 0}, {0, 4, 0}, {0, 0, 4}},
      {4, {4, 0, 0}, {0, 4, 0}, {0, 0, 4}},
  };
  double now = 0;
  for (const Expect &e : expected) {
    Frame(e.time - now);
    now = e.time;
    EXPECT_TRUE(testsupport::Near(a->position(), e.a)) << "a at " << e.time;
    EXPECT_TRUE(testsupport::Near(b->position(), e.b)) << "b at " << e.time;
    EXPECT_TRUE(testsupport::Near(c->position(), e.c)) << "c at " << e.time;
  }
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, CallbacksAndNestedTweensRunInTimelineOrder) {
  Transform *t = MakeTransform();
  seq = tween::NewSequence();
  seq.AppendCallback(Mark("first"))
      .Append(MoveTo(t, {1, 0, 0}).OnStart(Mark("A start")).OnComplete(Mark("A end")))
      .AppendCallback(Mark("between"))
      .Append(MoveTo(t, {2, 0, 0}).OnStart(Mark("B start")).OnComplete(Mark("B end")))
      .InsertCallback(0.5f, Mark("half"))
      .OnStart(Mark("seq start"))
      .OnComplete(Mark("seq end"));
  // "half" is added last but runs by its time, whereas items that meet at 1 s keep the order they
  // were appended in. Items at 0 s log 0.25 because the first frame ends there. Steps of 0.25 are
  // exact in binary, so the totals land exactly on 1 and 2 s.
  const std::vector<std::string> expected = {"seq start@0.25", "first@0.25", "A start@0.25",
                                             "half@0.50",      "A end@1.00", "between@1.00",
                                             "B start@1.00",   "B end@2.00", "seq end@2.00"};
  Frames(8, 0.25);
  EXPECT_EQ(log, expected);

  // The same timeline crossed in one frame keeps the same order: half way through A comes
  // before A's end even though A ends within the same frame.
  log.clear();
  seq = tween::NewSequence();
  seq.AppendCallback(Mark("first"))
      .Append(MoveTo(t, {1, 0, 0}).OnStart(Mark("A start")).OnComplete(Mark("A end")))
      .AppendCallback(Mark("between"))
      .Append(MoveTo(t, {2, 0, 0}).OnStart(Mark("B start")).OnComplete(Mark("B end")))
      .InsertCallback(0.5f, Mark("half"))
      .OnStart(Mark("seq start"))
      .OnComplete(Mark("seq end"));
  Frame(5);
  std::vector<std::string> names;
  // Only the order matters in this pass, so the time after '@' is dropped.
  for (const std::string &entry : log) names.push_back(entry.substr(0, entry.find('@')));
  EXPECT_EQ(names, (std::vector<std::string>{"seq start", "first", "A start", "half", "A end",
                                             "between", "B start", "B end", "seq end"}));
}

TEST_F(TweenSequence, RestartLoopsRewindEveryChildAndRunItsCallbacksAgain) {
  Transform *t = MakeTransform("t", {5, 0, 0});
  Transform *u = MakeTransform("u");
  int ends = 0, passes = 0;
  seq = tween::NewSequence();
  seq.Append(MoveTo(t, {6, 0, 0}).OnComplete([&] { ++ends; }))
      .Append(tween::Scale(u, 3, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { ++passes; })
      .SetLoops(2);
  Frame(1.5);
  EXPECT_TRUE(testsupport::Near(u->localScale(), {2, 2, 2}));
  // At 2.25 s the second loop is a quarter in. The start of 5 read in the first loop is used
  // again; reading it afresh from where the move ended would leave t at 6. The counts below show
  // that rewinding does not run the callbacks.
  Frame(0.75);
  EXPECT_TRUE(testsupport::Near(t->position(), {5.25f, 0, 0})) << "back at the first start";
  EXPECT_TRUE(testsupport::Near(u->localScale(), {1, 1, 1})) << "rewound before it is reached";
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(passes, 1);
  Frame(1.75);
  EXPECT_TRUE(testsupport::Near(t->position(), {6, 0, 0}));
  EXPECT_TRUE(testsupport::Near(u->localScale(), {3, 3, 3}));
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(passes, 2);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, YoyoLoopsPlayTheTimelineBackwards) {
  Transform *t = MakeTransform();
  seq = tween::NewSequence();
  seq.Append(MoveTo(t, {2, 0, 0}))
      .Append(MoveTo(t, {2, 2, 0}))
      .InsertCallback(0.5f, Mark("half"))
      .InsertCallback(1.5f, Mark("late"))
      .SetLoops(2, LoopType::Yoyo);
  // A pass lasts 2 s, so on the way back the timeline stands at 4 minus the time: 2.25 s shows
  // 1.75, where y = 1.5, and 3.5 s shows 0.5, where x = 1. Two samples land exactly on a callback,
  // at 1.5 and 3.5 s; it runs in that frame and is not repeated by the next one.
  const std::pair<double, Vec3> samples[] = {
      {1.5, {2, 1, 0}}, {2.25, {2, 1.5f, 0}}, {3.5, {1, 0, 0}}, {4, {0, 0, 0}}};
  double now = 0;
  for (const auto &[time, position] : samples) {
    Frame(time - now);
    now = time;
    EXPECT_TRUE(testsupport::Near(t->position(), position)) << "at " << time;
  }
  // Forward at 0.5 and 1.5 s, then back past 1.5 (at 2.5 s) and 0.5 (at 3.5 s).
  EXPECT_EQ(log, (std::vector<std::string>{"half@1.50", "late@1.50", "late@3.50", "half@3.50"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, DelayEaseAndEndlessLoopsApplyToTheWholeTimeline) {
  float x = 0;
  seq = tween::NewSequence();
  seq.Append(tween::To([&] { return x; }, [&](float v) { x = v; }, 8, 2).SetEase(Ease::Linear))
      .SetDelay(1)
      .SetEase(Ease::InQuad)
      .SetLoops(-1);
  Frame(1);
  EXPECT_FLOAT_EQ(x, 0);
  // One second into a 2 s loop, InQuad turns 0.5 into 0.25 of the timeline, so the linear child is
  // a quarter of the way to 8.
  Frame(1);
  EXPECT_FLOAT_EQ(x, 2) << "InQuad at half way: a quarter of the timeline";
  // Three seconds have run since the delay. If the delay were repeated for the second loop, that
  // loop would only now be starting and x would be 0.
  Frame(2);
  EXPECT_FLOAT_EQ(x, 2) << "the second loop, half way again";
  EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(TweenSequence, ASequenceInsideASequenceRunsOnTheOuterTimeline) {
  Transform *t = MakeTransform();
  Sequence inner = tween::NewSequence();
  inner.Append(MoveTo(t, {1, 0, 0})).Append(MoveTo(t, {1, 1, 0}));
  seq = tween::NewSequence();
  seq.AppendInterval(1).Append(inner).Append(MoveTo(t, {0, 0, 0})).SetLoops(2, LoopType::Yoyo);
  // The inner sequence fills 1..3 s and the last move 3..4. Passing false asks for one loop, so
  // the yoyo's return is left out and the whole run takes 8 s.
  EXPECT_FLOAT_EQ(seq.Duration(false), 4);
  Frame(2.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {1, 0.5f, 0}));
  Frame(1);
  EXPECT_TRUE(testsupport::Near(t->position(), {0.5f, 0.5f, 0}));
  // The total is now 6.5 s, which the return pass maps to 8 - 6.5 = 1.5 s on the outer timeline
  // and 0.5 s on the inner one.
  Frame(3); // back through the inner sequence to half way along its first move
  EXPECT_TRUE(testsupport::Near(t->position(), {0.5f, 0, 0}));
  Frame(1.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {0, 0, 0}));
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, KillingOrCompletingASequenceActsOnItsChildren) {
  Transform *t = MakeTransform();
  const Tween first = MoveTo(t, {1, 0, 0});
  seq = tween::NewSequence();
  seq.Append(first).Append(MoveTo(t, {1, 1, 0})).AppendCallback(Mark("end")).SetLoops(3);
  // Once appended, the tween no longer obeys its own handle, so neither call stops it and the next
  // frame still moves t.
  first.Kill();
  first.Pause();
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {0.5f, 0, 0})) << "a nested tween is the sequence's";
  // Completing runs through to the end of the third loop, so "end" is logged for the loop in
  // progress and the two after it.
  seq.Complete();
  EXPECT_TRUE(testsupport::Near(t->position(), {1, 1, 0}));
  EXPECT_EQ(log.size(), 3u) << "each remaining loop's callbacks ran";
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(first.IsActive()) << "nested tweens end with their sequence";

  const Tween second = MoveTo(t, {5, 5, 0});
  Sequence killed = tween::NewSequence();
  killed.Append(second);
  Frame(0.5);
  killed.Kill();
  EXPECT_FALSE(second.IsActive());
  // The kill left t half way from {1, 1, 0} to {5, 5, 0}. This extra frame shows that the nested
  // tween does not carry on by itself.
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {3, 3, 0}));
}

TEST_F(TweenSequence, AChildTweenOfADestroyedTargetDropsTheWholeSequence) {
  Transform *kept = MakeTransform("kept");
  Transform *doomed = MakeTransform("doomed");
  int callbacks = 0;
  seq = tween::NewSequence();
  seq.Append(MoveTo(kept, {1, 0, 0}))
      .Append(MoveTo(doomed, {1, 0, 0}).OnUpdate([&] { ++callbacks; }))
      .Join(MoveTo(kept, {1, 1, 0}))
      .OnComplete([&] { ++callbacks; });
  Frame(0.5);
  world.Destroy(doomed->gameObject());
  Frame(0.25); // destroyed at the end of this frame
  EXPECT_TRUE(seq.IsActive()) << "the doomed child has not been reached yet";
  // The playhead goes from 0.75 to 1.25 s and reaches the doomed child at 1 s. That ends the
  // sequence as a whole, without its OnComplete.
  Frame(0.5);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(callbacks, 0);
  // The first move ended in that frame before the playhead reached the doomed child; the move
  // joined to it never ran.
  EXPECT_TRUE(testsupport::Near(kept->position(), {1, 0, 0}));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenSequence, ASequenceBoundToATargetEndsWithIt) {
  Transform *t = MakeTransform();
  float x = 0;
  seq = tween::NewSequence();
  // The child only writes a float and knows no object, so the target set here is the only thing
  // tying the sequence to t.
  seq.Append(tween::To([&] { return x; }, [&](float v) { x = v; }, 1, 1)).SetTarget(t);
  EXPECT_TRUE(tween::IsTweening(t));
  world.Destroy(t->gameObject());
  // Flushing destroys t before the next frame, so the sequence is dropped before its first write
  // and x stays 0.
  world.FlushDestroyed();
  Frame(0.5);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FLOAT_EQ(x, 0);
}

} // namespace
