// Every kind of tween against hand-computed values at chosen times. Linear eases keep the
// arithmetic plain; one row per kind uses the default ease.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::Quat;
using engine::Transform;
using engine::Tween;
using engine::Vec3;
using engine::tween::RotateMode;
namespace tween = engine::tween;

// Where a rotation points the x axis: compares orientations without the 0°/360° ambiguity.
Vec3 Facing(Quat q) { return q * Vec3{1, 0, 0}; }
// The expected facing for a turn about z: 90 gives (0, 1, 0), and -10 gives the same vector as
// 350.
Vec3 FacingZ(float degrees) { return Facing(Quat::Euler(0, 0, degrees)); }

// The time counts from the moment the tween is made. It should be a multiple of 0.125 s, the
// test's frame length: a sample at 0.3 would be read at 0.375.
struct Sample {
  double time;
  Vec3 expected;
};

// One row is one run on a new transform: set it up, make the tween, then step time and compare
// what the reader returns with each sample. The reader chooses between world and local values and
// packs them into a vector, so one loop can check positions, scales and rotations alike.
struct KindCase {
  std::string name;
  std::function<void(Transform *)> setUp; // the state before the tween is made
  std::function<Tween(Transform *)> make;
  std::function<Vec3(Transform *)> read;
  std::vector<Sample> samples; // in time order; the last one is the end of the tween
};

// World and local readers agree for an object without a parent. The rows under a parent are the
// ones that tell whether a tween drives the right space.
Vec3 Position(Transform *t) { return t->position(); }
Vec3 LocalPosition(Transform *t) { return t->localPosition(); }
Vec3 LocalScale(Transform *t) { return t->localScale(); }
Vec3 WorldFacing(Transform *t) { return Facing(t->rotation()); }
Vec3 LocalFacing(Transform *t) { return Facing(t->localRotation()); }

// Leaves the transform as it was made: at the origin, unturned, with scale 1.
void Nothing(Transform *) {}
void StartAt350(Transform *t) { t->SetLocalEulerAngles({0, 0, 350}); }
// A parent at (10, 0, 0), turned 90° and scaled 2: local and world differ in every way.
void UnderParent(Transform *t) {
  Transform *parent = engine::GameObject::Create("parent")->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  // With false the child keeps its local pose, so it starts at the parent's world point (10, 0,
  // 0). Local (2, 0, 0) is then doubled to 4, turned onto y and lands at world (10, 4, 0).
  t->SetParent(parent, false);
}

// The rows' functions run after this one has returned, so those that use the helper capture it by
// copy; a reference would dangle. Rows without it check the default OutQuad, which is 0.75 at half
// time: Move to (4, 8, 0) is at (3, 6, 0), and Scale from 1 to 3 is at 2.5. In "Jump twice,
// climbing" the hop is added to the climb: at 0.25 s that is 1 + 1 = 2, at 0.5 s it is 2 + 0, and
// at 0.75 s it is 3 + 1 = 4.
std::vector<KindCase> Cases() {
  // Hands the tween back, so that a row can make it, set its ease and return it in one expression.
  const auto linear = [](Tween t) { return t.SetEase(Ease::Linear); };
  return {
      {"Move", Nothing, [=](Transform *t) { return linear(tween::Move(t, {4, 8, 0}, 1)); },
       Position, {{0.25, {1, 2, 0}}, {0.5, {2, 4, 0}}, {1, {4, 8, 0}}}},
      {"Move with the default OutQuad", Nothing,
       [](Transform *t) { return tween::Move(t, {4, 8, 0}, 1); }, Position,
       {{0.5, {3, 6, 0}}, {1, {4, 8, 0}}}},
      {"Move under a parent reaches the world point", UnderParent,
       [=](Transform *t) { return linear(tween::Move(t, {10, 4, 0}, 1)); }, Position,
       {{0.5, {10, 2, 0}}, {1, {10, 4, 0}}}},
      {"LocalMove under a parent", UnderParent,
       [=](Transform *t) { return linear(tween::LocalMove(t, {2, 0, 0}, 1)); }, Position,
       {{0.5, {10, 2, 0}}, {1, {10, 4, 0}}}},
      {"MoveX leaves y and z", [](Transform *t) { t->SetLocalPosition({0, 5, 7}); },
       [=](Transform *t) { return linear(tween::MoveX(t, 4, 1)); }, Position,
       {{0.5, {2, 5, 7}}, {1, {4, 5, 7}}}},
      {"MoveY", Nothing, [=](Transform *t) { return linear(tween::MoveY(t, -4, 1)); }, Position,
       {{0.25, {0, -1, 0}}, {1, {0, -4, 0}}}},
      {"MoveZ", Nothing, [=](Transform *t) { return linear(tween::MoveZ(t, 4, 1)); }, Position,
       {{0.75, {0, 0, 3}}, {1, {0, 0, 4}}}},
      {"LocalMoveX under a parent", UnderParent,
       [=](Transform *t) { return linear(tween::LocalMoveX(t, 2, 1)); }, LocalPosition,
       {{0.5, {1, 0, 0}}, {1, {2, 0, 0}}}},
      {"LocalMoveY", Nothing, [=](Transform *t) { return linear(tween::LocalMoveY(t, 2, 1)); },
       LocalPosition, {{0.5, {0, 1, 0}}, {1, {0, 2, 0}}}},
      {"LocalMoveZ", Nothing, [=](Transform *t) { return linear(tween::LocalMoveZ(t, 2, 1)); },
       LocalPosition, {{0.5, {0, 0, 1}}, {1, {0, 0, 2}}}},
      {"Scale", Nothing, [=](Transform *t) { return linear(tween::Scale(t, {3, 5, 1}, 1)); },
       LocalScale, {{0.5, {2, 3, 1}}, {1, {3, 5, 1}}}},
      {"Scale uniformly, default ease", Nothing,
       [](Transform *t) { return tween::Scale(t, 3, 1); }, LocalScale,
       {{0.5, {2.5f, 2.5f, 2.5f}}, {1, {3, 3, 3}}}},
      {"ScaleX", Nothing, [=](Transform *t) { return linear(tween::ScaleX(t, 0, 1)); },
       LocalScale, {{0.25, {0.75f, 1, 1}}, {1, {0, 1, 1}}}},
      {"ScaleY", Nothing, [=](Transform *t) { return linear(tween::ScaleY(t, 3, 1)); },
       LocalScale, {{0.5, {1, 2, 1}}, {1, {1, 3, 1}}}},
      {"ScaleZ", Nothing, [=](Transform *t) { return linear(tween::ScaleZ(t, 3, 1)); },
       LocalScale, {{0.5, {1, 1, 2}}, {1, {1, 1, 3}}}},
      {"Rotate", Nothing,
       [=](Transform *t) { return linear(tween::Rotate(t, {0, 0, 90}, 1)); }, WorldFacing,
       {{0.5, FacingZ(45)}, {1, FacingZ(90)}}},
      {"Rotate takes the shortest way: 350° to 10° passes 0°", StartAt350,
       [=](Transform *t) { return linear(tween::Rotate(t, {0, 0, 10}, 1)); }, WorldFacing,
       {{0.25, FacingZ(355)}, {0.5, FacingZ(0)}, {1, FacingZ(10)}}},
      {"Rotate beyond 360 spins the whole way", Nothing,
       [=](Transform *t) {
         // 0 and 360 are the same orientation, so the shortest way would not move at all. The
         // samples at 90 and 180 show that the full turn is made.
         return linear(tween::Rotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360));
       },
       WorldFacing, {{0.25, FacingZ(90)}, {0.5, FacingZ(180)}, {1, FacingZ(0)}}},
      {"LocalRotate under a turned parent", UnderParent,
       [=](Transform *t) { return linear(tween::LocalRotate(t, {0, 0, 90}, 1)); }, LocalFacing,
       {{0.5, FacingZ(45)}, {1, FacingZ(90)}}},
      {"Rotate under a turned parent reaches the world angle", UnderParent,
       [=](Transform *t) { return linear(tween::Rotate(t, {0, 0, 180}, 1)); }, WorldFacing,
       {{0.5, FacingZ(135)}, {1, FacingZ(180)}}},
      // One vibration: out to the punch at 1/4, back through the start at 1/2, half way past
      // the other side (elasticity 1) at 3/4, at rest at the end.
      {"PunchPosition", [](Transform *t) { t->SetLocalPosition({1, 1, 0}); },
       [=](Transform *t) { return linear(tween::PunchPosition(t, {0, 2, 0}, 1, 1, 1)); },
       LocalPosition,
       {{0.25, {1, 3, 0}}, {0.5, {1, 1, 0}}, {0.75, {1, 0, 0}}, {1, {1, 1, 0}}}},
      {"PunchPosition with no elasticity never crosses the start", Nothing,
       [=](Transform *t) { return linear(tween::PunchPosition(t, {0, 2, 0}, 1, 1, 0)); },
       LocalPosition, {{0.25, {0, 2, 0}}, {0.75, {0, 0, 0}}, {1, {0, 0, 0}}}},
      // Two vibrations: four half swings of heights 1, 3/4, 1/2, 1/4.
      {"PunchScale", Nothing,
       [=](Transform *t) { return linear(tween::PunchScale(t, {0.4f, 0.4f, 0}, 1, 2, 1)); },
       LocalScale,
       {{0.125, {1.4f, 1.4f, 1}},
        {0.375, {0.7f, 0.7f, 1}},
        {0.625, {1.2f, 1.2f, 1}},
        {0.875, {0.9f, 0.9f, 1}},
        {1, {1, 1, 1}}}},
      {"PunchRotation", Nothing,
       [=](Transform *t) { return linear(tween::PunchRotation(t, {0, 0, 20}, 1, 1, 1)); },
       LocalFacing, {{0.25, FacingZ(20)}, {0.75, FacingZ(-10)}, {1, FacingZ(0)}}},
      // One hop 2 high: y = 2 × 4f(1 - f) over the straight path.
      {"Jump", Nothing, [=](Transform *t) { return linear(tween::Jump(t, {4, 0, 0}, 2, 1, 1)); },
       Position, {{0.25, {1, 1.5f, 0}}, {0.5, {2, 2, 0}}, {1, {4, 0, 0}}}},
      {"Jump twice, climbing", Nothing,
       [=](Transform *t) { return linear(tween::Jump(t, {0, 4, 0}, 1, 2, 1)); }, Position,
       {{0.25, {0, 2, 0}}, {0.5, {0, 2, 0}}, {0.75, {0, 4, 0}}, {1, {0, 4, 0}}}},
      {"LocalJump under a parent", UnderParent,
       [=](Transform *t) { return linear(tween::LocalJump(t, {2, 0, 0}, 1, 1, 1)); },
       LocalPosition, {{0.5, {1, 1, 0}}, {1, {2, 0, 0}}}},
  };
}

// Adds nothing to the shared fixture but a suite name. The world, the tween manager and the clock
// reset come from the base.
class TweenKinds : public testsupport::TweenTest {};

TEST_F(TweenKinds, EachKindPassesThroughItsHandComputedValues) {
  for (const KindCase &c : Cases()) {
    SCOPED_TRACE(c.name);
    // Objects of earlier rows stay in the world, but their tweens have ended, as the last check of
    // each row makes sure.
    Transform *t = MakeTransform(c.name);
    c.setUp(t);
    const Tween tw = c.make(t);
    // Counts from zero for each row, while the engine's clock simply runs on.
    double now = 0;
    for (const Sample &s : c.samples) {
      // Steps only the time still missing: for samples at 0.25, 0.5 and 1 that is two, two and
      // four frames. The small margin keeps a rounding error from adding a frame. 0.125 is exact
      // in binary, so these sums do not drift.
      while (now < s.time - 1e-9) {
        Frame(0.125);
        now += 0.125;
      }
      EXPECT_TRUE(testsupport::Near(c.read(t), s.expected)) << "at " << s.time << " s";
    }
    // The handle is still held after the tween is over, and asking it must give false. A row whose
    // last sample came before the tween's end would fail here.
    EXPECT_FALSE(tw.IsActive()) << "ended with its last sample";
  }
}

// The generic bound tween, for each value type, on a component's fields.
struct Values : public engine::Behaviour<Values> {
  // The starting values matter to the test, because a tween reads its start through the getter and
  // not from an argument.
  float f = 0;
  int i = 0;
  engine::Vec2 v2{};
  Vec3 v3{};
  // Black is opaque, so alpha runs from 1 down to the target 0 and is 0.75 after a quarter of the
  // time.
  engine::Color c = engine::Color::Black();
  Quat q{};
};

// Six tweens run side by side on one component, each writing its own field. The value type follows
// from the getter and setter, which is how a whole number, a colour and a rotation can go through
// the same call.
TEST_F(TweenKinds, ToDrivesEveryValueTypeThroughGetterAndSetter) {
  auto *v = engine::GameObject::Create("values")->AddComponent<Values>();
  // Unlike the helper in Cases this one returns nothing: the tweens run without a handle being
  // kept.
  const auto linear = [](Tween t) { t.SetEase(Ease::Linear); };
  linear(tween::To(v, [v] { return v->f; }, [v](float x) { v->f = x; }, 10, 1));
  linear(tween::To(v, [v] { return v->i; }, [v](int x) { v->i = x; }, 10, 1));
  linear(tween::To(v, [v] { return v->v2; }, [v](engine::Vec2 x) { v->v2 = x; }, {2, -4}, 1));
  linear(tween::To(v, [v] { return v->v3; }, [v](Vec3 x) { v->v3 = x; }, {4, 0, 8}, 1));
  linear(tween::To(
      v, [v] { return v->c; }, [v](engine::Color x) { v->c = x; }, {1, 0.5f, 0, 0}, 1));
  linear(tween::To(
      v, [v] { return v->q; }, [v](Quat x) { v->q = x; }, Quat::Euler(0, 0, 90), 1));

  // A quarter of the way: 10 gives 2.5, (2, -4) gives (0.5, -1), and 90 degrees gives 22.5.
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(v->f, 2.5f);
  // Cutting off the fraction, or rounding halves to even, would give 2 here.
  EXPECT_EQ(v->i, 3) << "2.5 rounds away from zero";
  EXPECT_FLOAT_EQ(v->v2.x, 0.5f);
  EXPECT_FLOAT_EQ(v->v2.y, -1);
  EXPECT_TRUE(testsupport::Near(v->v3, {1, 0, 2}));
  EXPECT_FLOAT_EQ(v->c.r, 0.25f);
  EXPECT_FLOAT_EQ(v->c.g, 0.125f);
  EXPECT_FLOAT_EQ(v->c.a, 0.75f);
  EXPECT_TRUE(testsupport::Near(Facing(v->q), FacingZ(22.5f)));
  // Six more frames bring the total to exactly 1 s, the length of all six tweens.
  Frames(6, 0.125);
  EXPECT_FLOAT_EQ(v->f, 10);
  EXPECT_EQ(v->i, 10);
  EXPECT_TRUE(testsupport::Near(Facing(v->q), FacingZ(90)));
  // Finished tweens must leave the manager by themselves, since no one here kills them.
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenKinds, AnUnboundValueTweenRunsOnItsOwn) {
  float value = 1;
  // No component is passed, so no object's life is tied to this tween. The lambdas hold the local
  // variable by reference, and no frame may run after it has gone out of scope.
  tween::To([&] { return value; }, [&](float x) { value = x; }, 3, 1).SetEase(Ease::Linear);
  Frames(4, 0.125);
  // Half way from 1 to 3. The start is the variable's own value and not zero.
  EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(TweenKinds, ShakeStaysWithinItsStrengthAndComesBackToRest) {
  // Fixes the random numbers, so the shake takes the same path on each run of the test.
  engine::Random::Seed(7);
  // Away from the origin, so that coming back to rest cannot be confused with being reset to zero.
  Transform *t = MakeTransform("shaken", {5, 5, 0});
  tween::ShakePosition(t, 1, {1, 2, 0}, 10).SetEase(Ease::Linear);
  bool moved = false;
  // Fifteen frames of 1/16 s stop one short of the end, so the limits are checked while the shake
  // is still running. 1/16 is exact in binary, and the sixteenth frame below lands on 1 s.
  for (int frame = 0; frame < 15; ++frame) {
    Frame(1.0 / 16);
    const Vec3 offset = t->localPosition() - Vec3{5, 5, 0};
    EXPECT_LE(std::abs(offset.x), 1 + 1e-5f);
    EXPECT_LE(std::abs(offset.y), 2 + 1e-5f);
    EXPECT_FLOAT_EQ(offset.z, 0) << "no strength on z";
    // A shake that did nothing would pass the limits above, so at least one frame must show a real
    // offset.
    moved = moved || offset.Length() > 0.05f;
  }
  EXPECT_TRUE(moved);
  Frame(1.0 / 16);
  EXPECT_TRUE(testsupport::Near(t->localPosition(), {5, 5, 0}));
}

// Runs the same pair of shakes twice, each time on a new transform, and compares the poses reached
// part way through.
TEST_F(TweenKinds, ShakeRepeatsWithTheSameSeed) {
  const auto run = [this] {
    // Seeding comes before the shakes are made, so that whatever they draw starts from the same
    // point in the sequence both times.
    engine::Random::Seed(11);
    Transform *t = MakeTransform();
    tween::ShakeRotation(t, 1, {0, 0, 30}, 6);
    tween::ShakeScale(t, 1, {0.5f, 0.5f, 0}, 6);
    // Half of the 1 s shakes. At the end both would be back at rest, and the comparison would
    // prove nothing.
    Frames(5, 0.1);
    return std::pair(t->localEulerAngles(), t->localScale());
  };
  const auto first = run();
  // The first pair has half its time left and runs along with the second. If it took random
  // numbers meant for the new pair, the two results would differ.
  const auto second = run();
  EXPECT_TRUE(testsupport::Near(first.first, second.first));
  EXPECT_TRUE(testsupport::Near(first.second, second.second));
  // Two transforms that never moved would also be equal, so the scale must differ from its rest
  // value.
  EXPECT_FALSE(testsupport::Near(first.second, {1, 1, 1})) << "it did shake";
}

} // namespace
