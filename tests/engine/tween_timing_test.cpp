// When tweens start, loop, end and hand back control: delays, loops, speed, time scale, and the
// controls on a handle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vec3;
namespace tween = engine::tween;

// Checks when a tween starts, repeats, ends and calls back, and what the controls on its handle do
// before, during and after its run. Many tests drive the fixture's `value` through Count, a linear
// climb to 10, so that after t seconds of a 1 s tween the value is 10t. Frames move time on and
// add up, while calls such as Complete and Restart take effect at once, between frames. Since a
// tween reads its start from the current value, tests that reuse `value` set it back to 0 first.
class TweenTiming : public testsupport::TweenTest {
protected:
  // A float from 0 to 10 over 1 s, linear.
  Tween Count(float duration = 1) {
    return tween::To([this] { return value; }, [this](float v) { value = v; }, 10, duration)
        .SetEase(Ease::Linear);
  }
  float value = 0;
};

TEST_F(TweenTiming, ATweenMadeBeforeAFrameRunsThatFrameAndEndsOnTime) {
  const Tween t = Count(1);
  Frames(59, 1.0 / 60);
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(value, 10 * 59 / 60.0f, 1e-3f);
  // Sixty additions of 1/60 need not sum to exactly 1 in floating point, yet the tween must end
  // here and not on a 61st frame. The final value is then exactly 10, where the check before it
  // needed a tolerance.
  Frame(1.0 / 60);
  EXPECT_FALSE(t.IsActive()) << "a 1 s tween ends on frame 60 at 60 fps";
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTiming, TheStartValueIsReadWhenTheDelayEnds) {
  engine::Transform *t = MakeTransform();
  std::vector<std::string> events;
  const Tween move = tween::Move(t, {10, 0, 0}, 1)
                         .SetEase(Ease::Linear)
                         .SetDelay(0.5f)
                         .OnStart([&] { events.push_back("start at x=" + std::to_string(int(t->position().x))); });
  Frame(0.25);
  EXPECT_TRUE(move.IsPlaying()) << "waiting out its delay counts as playing";
  EXPECT_FLOAT_EQ(move.Elapsed(), 0);
  t->SetPosition({2, 0, 0}); // moved by the game while the tween waits
  // This frame uses up the delay exactly, so the tween starts with no time run. OnStart and the
  // start value both see x = 2, where the game put it, not the 0 it had when the tween was made.
  Frame(0.25);
  EXPECT_EQ(events, std::vector<std::string>{"start at x=2"});
  EXPECT_TRUE(testsupport::Near(t->position(), {2, 0, 0}));
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {6, 0, 0})) << "half way from 2 to 10";
  EXPECT_FLOAT_EQ(move.Elapsed(), 0.5f);
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(t->position(), {10, 0, 0}));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTiming, DelayLeftOverInAFrameCountsTowardsTheTween) {
  Count(1).SetDelay(0.25f);
  // The delay takes 0.25 s of this frame and the other 0.5 s goes to the tween, giving 5. Dropping
  // the remainder would leave the value at 0.
  Frame(0.75);
  EXPECT_FLOAT_EQ(value, 5);
}

// One row of the loop table. Sample times count from the tween's creation and must rise, as the
// test steps by their differences; `endsActive` is the state expected after the last sample.
struct LoopCase {
  const char *name;
  int loops;
  LoopType type;
  Ease ease;
  std::vector<std::pair<double, float>> samples; // time, value
  bool endsActive;
};

// Incremental loops start where the last one ended, so 1.5 s gives 10 + 5 = 15. In the endless
// yoyo, ten whole passes precede 10.25 s, so the eleventh runs forward and shows 2.5, while 11.5 s
// falls in a backward pass. In the mirrored ease, OutQuad(0.75) = 1 - 0.25 * 0.25 = 0.9375, hence
// 9.375. Rows whose samples stop before the last loop ends expect an active tween.
const LoopCase kLoopCases[] = {
    {"restart", 3, LoopType::Restart, Ease::Linear,
     {{0.5, 5}, {1.25, 2.5}, {2.75, 7.5}, {3, 10}}, false},
    {"yoyo comes back to the start on an even count", 2, LoopType::Yoyo, Ease::Linear,
     {{0.5, 5}, {1.25, 7.5}, {1.75, 2.5}, {2, 0}}, false},
    {"yoyo ends at the end on an odd count", 3, LoopType::Yoyo, Ease::Linear,
     {{1.5, 5}, {2.25, 2.5}, {3, 10}}, false},
    // Going back plays the curve backwards: at 0.25 s into the return, OutQuad(0.75).
    {"yoyo mirrors the ease", 2, LoopType::Yoyo, Ease::OutQuad, {{0.5, 7.5}, {1.25, 9.375}},
     true},
    {"incremental carries on from each end", 3, LoopType::Incremental, Ease::Linear,
     {{0.5, 5}, {1.5, 15}, {2.5, 25}, {3, 30}}, false},
    {"endless yoyo", -1, LoopType::Yoyo, Ease::Linear, {{10.25, 2.5}, {11.5, 5}}, true},
    {"one frame across several loops", 4, LoopType::Restart, Ease::Linear, {{2.5, 5}}, true},
};

TEST_F(TweenTiming, LoopsRepeatRestartYoyoAndIncrementally) {
  for (const LoopCase &c : kLoopCases) {
    SCOPED_TRACE(c.name);
    // The row before can leave any value behind, and the new tween would take it as its start.
    value = 0;
    const Tween t = Count().SetLoops(c.loops, c.type).SetEase(c.ease);
    double now = 0;
    for (const auto &[time, expected] : c.samples) {
      Frame(time - now);
      now = time;
      EXPECT_NEAR(value, expected, 1e-4f) << "at " << time << " s";
    }
    EXPECT_EQ(t.IsActive(), c.endsActive);
    // Rows that stop early leave their tween running, and it would go on writing `value` during
    // the next row.
    t.Kill();
  }
}

TEST_F(TweenTiming, CompletedLoopsAndDurationsCountEveryLoop) {
  const Tween t = Count(2).SetLoops(3, LoopType::Yoyo);
  EXPECT_FLOAT_EQ(t.Duration(), 6);
  EXPECT_FLOAT_EQ(t.Duration(false), 2);
  // One 2 s pass is done and 0.5 s of the next has run. Elapsed(false) counts time into the pass,
  // so it gives 0.5 even though this yoyo pass runs backwards.
  Frame(2.5);
  EXPECT_EQ(t.CompletedLoops(), 1);
  EXPECT_FLOAT_EQ(t.Elapsed(), 2.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
  EXPECT_TRUE(std::isinf(Count().SetLoops(-1).Duration()));
}

TEST_F(TweenTiming, ASpeedBasedTweenTakesItsLengthFromTheDistance) {
  engine::Transform *t = MakeTransform();
  // With SetSpeedBased the 5 is units per second, not seconds. The distance is the square root of
  // 36 + 64, which is 10, so the move takes 2 s.
  const Tween move = tween::Move(t, {6, 8, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
  Frame(1);
  EXPECT_FLOAT_EQ(move.Duration(), 2) << "10 units at 5 per second";
  EXPECT_TRUE(testsupport::Near(t->position(), {3, 4, 0}));
  Frame(1);
  EXPECT_FALSE(move.IsActive());

  // Degrees per second for rotations, measured the short way round.
  t->SetLocalEulerAngles({0, 0, 350});
  // From 350 to 30 degrees is 40 the short way, or 2 s at 20 per second; the long way, 320
  // degrees, would take 16 s.
  const Tween turn = tween::Rotate(t, {0, 0, 30}, 20).SetSpeedBased();
  Frame(0.5);
  EXPECT_FLOAT_EQ(turn.Duration(), 2);
}

TEST_F(TweenTiming, RealTimeTweensRunWhenTheTimeScaleIsZero) {
  float real = 0;
  const Tween scaled = Count();
  tween::To([&] { return real; }, [&](float v) { real = v; }, 10, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  engine::Time::SetTimeScale(0);
  Frame(0.5);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FLOAT_EQ(real, 5);
  engine::Time::SetTimeScale(0.5f);
  // Frame takes real seconds: at half scale the scaled tween gets 0.25 s and reaches 2.5, while
  // the real-time one gets the full 0.5 s and ends.
  Frame(0.5);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(real, 10);
  EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTiming, OnCompleteRunsExactlyOnce) {
  int completions = 0;
  // Without auto-kill the tween stays after its end, so its state can still be asked for and
  // Complete and Kill(true) have something to act on.
  const Tween kept = Count(0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
  Frames(4, 0.25);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_FALSE(kept.IsPlaying());
  kept.Complete();
  kept.Kill(true);
  EXPECT_EQ(completions, 1) << "completing a completed tween does not call it again";

  int autoCompletions = 0;
  const Tween once = Count(0.5f).OnComplete([&] { ++autoCompletions; });
  Frame(2); // one frame far past the end
  once.Complete();
  EXPECT_EQ(autoCompletions, 1);
}

TEST_F(TweenTiming, KillWithCompleteJumpsToTheEndAndKillWithoutDoesNot) {
  int completions = 0;
  Tween completed = Count().SetLoops(2, LoopType::Incremental).OnComplete([&] { ++completions; });
  Frame(0.25);
  completed.Kill(true);
  EXPECT_FLOAT_EQ(value, 20) << "the end of the last loop";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(completed.IsActive());

  // The first tween left 20 here. Starting from that, the next would run down towards 10 and miss
  // the 2.5 expected below.
  value = 0;
  Tween killed = Count().OnComplete([&] { ++completions; });
  Frame(0.25);
  killed.Kill();
  Frame(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTiming, AnEndlessTweenHasNoEndToCompleteTo) {
  int completions = 0;
  Tween t = Count().SetLoops(-1).OnComplete([&] { ++completions; });
  Frame(0.25);
  t.Complete();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(value, 2.5f);
  // Even when asked to complete, killing an endless tween just removes it: there is no last loop
  // to jump to, so OnComplete stays silent.
  t.Kill(true);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTiming, CompletingBeforeTheFirstFrameStartsItFirst) {
  engine::Transform *t = MakeTransform("t", {1, 0, 0});
  std::vector<std::string> events;
  Tween move = tween::Move(t, {5, 0, 0}, 2)
                   .SetSpeedBased()
                   .SetDelay(1)
                   .OnStart([&] { events.push_back("start"); })
                   .OnComplete([&] { events.push_back("complete"); });
  // No frame has run, so the start position and the length that follows from the speed are still
  // unknown. Completing skips the delay but still starts the tween first, which is why "start"
  // comes before "complete".
  move.Complete();
  EXPECT_TRUE(testsupport::Near(t->position(), {5, 0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTiming, PauseHoldsAndPlayResumes) {
  Tween t = Count();
  Frame(0.25);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  t.Play();
  Frame(0.25);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTiming, RestartShowsTheStartAgainAndReplaysTheDelay) {
  int completions = 0;
  Tween t = Count().SetDelay(0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
  // Six frames make 1.5 s, the 0.5 s delay plus the 1 s run. Keeping the tween alive past this
  // point is what lets Restart work.
  Frames(6, 0.25);
  EXPECT_FLOAT_EQ(value, 10);
  t.Restart();
  EXPECT_FLOAT_EQ(value, 0) << "at its start at once";
  EXPECT_TRUE(t.IsPlaying());
  Frame(0.5);
  EXPECT_FLOAT_EQ(value, 0) << "waiting out the delay again";
  Frame(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  // These bring the second run to its end, and OnComplete is called again: the once-only rule
  // holds for a run, not for the tween's whole life.
  Frames(3, 0.25);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTiming, RelativeAndFromTweensFindTheirEndsFromTheCurrentValue) {
  engine::Transform *a = MakeTransform("a", {2, 0, 0});
  tween::Move(a, {1, 1, 0}, 1).SetRelative().SetDelay(0.5f);
  a->SetPosition({4, 0, 0}); // before it starts: the offset applies to this
  Frames(6, 0.25);
  EXPECT_TRUE(testsupport::Near(a->position(), {5, 1, 0}));

  engine::Transform *b = MakeTransform("b", {2, 0, 0});
  // From swaps the ends: the tween runs from 8 back to the 2 that b had when it was made, so half
  // way is 5.
  tween::Move(b, {8, 0, 0}, 1).SetEase(Ease::Linear).From();
  EXPECT_TRUE(testsupport::Near(b->position(), {8, 0, 0})) << "jumps to the from value at once";
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(b->position(), {5, 0, 0}));
  Frame(0.5);
  EXPECT_TRUE(testsupport::Near(b->position(), {2, 0, 0}));

  engine::Transform *c = MakeTransform("c", {2, 0, 0});
  // Passing true makes the from value an offset: 2 + (-2) = 0, shown at once without a frame.
  tween::Move(c, {-2, 0, 0}, 1).SetEase(Ease::Linear).From(true);
  EXPECT_TRUE(testsupport::Near(c->position(), {0, 0, 0}));
}

TEST_F(TweenTiming, AHandleOutlivesItsTweenAndNeverReachesTheNextOneInItsSlot) {
  Tween old = Count(0.25f);
  Frame(0.25);
  Frame(0.25); // the slot is free again after this update
  ASSERT_FALSE(old.IsActive());
  float other = 0;
  const Tween next = tween::To([&] { return other; }, [&](float v) { other = v; }, 10, 1);
  EXPECT_EQ(next.id().index, old.id().index) << "the test needs the slot to be reused";
  old.Kill();
  old.Pause();
  // None of these may reach `next`, which shares the slot index. Three loops would make its
  // Duration 3 instead of 1, and a delay or pause would hold it back.
  old.SetEase(Ease::InBack).SetLoops(3).SetDelay(5).OnComplete([] { FAIL(); });
  EXPECT_FALSE(old.IsPlaying());
  EXPECT_FLOAT_EQ(old.Elapsed(), 0);
  EXPECT_TRUE(next.IsPlaying());
  EXPECT_FLOAT_EQ(next.Duration(), 1);

  // A handle that never had a tween accepts the same calls and does nothing.
  Tween none;
  none.Kill(true);
  none.Restart();
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.IsComplete());
}

} // namespace
