// A world and a tween manager driven frame by frame, in the App's order for what tweens touch.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

#include <gtest/gtest.h>
#include <string>

namespace testsupport {

class TweenTest : public ::testing::Test {
protected:
  void SetUp() override { engine::Time::Reset(); }

  // One frame of `dt` real seconds in the App's order: the clock, the routines, the tweens, then
  // destruction. So a routine waiting for a tween resumes on the frame after it completes.
  void Frame(double dt) {
    engine::Time::Advance(dt);
    world.routines().ResumeFrame();
    tweens.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    world.FlushDestroyed();
  }
  void Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }

  engine::Transform *MakeTransform(const std::string &name = "object", engine::Vec3 position = {}) {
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
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace testsupport
