// A world and a tween manager driven frame by frame, in the App's order for what tweens touch.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace testsupport {

class TweenTest : public ::testing::Test {
protected:
  void SetUp() override { engine::Time::Reset(); }

  // One frame of `dt` real seconds: the clock, the tweens, the routines, then destruction.
  void Frame(double dt) {
    engine::Time::Advance(dt);
    tweens.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    world.routines().ResumeFrame();
    world.FlushDestroyed();
  }
  void Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }

  engine::Transform *MakeTransform(const std::string &name = "object",
                                   engine::Vec3 position = {}) {
    engine::Transform *t = engine::GameObject::Create(name)->transform();
    t->SetLocalPosition(position);
    return t;
  }

  engine::World world;
  engine::TweenManager tweens;
};

// Vectors within a tolerance, printing both when they are not: EXPECT_TRUE(Near(a, b)).
inline ::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected,
                                       float tolerance = 1e-4f) {
  if (engine::Vec3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace testsupport
