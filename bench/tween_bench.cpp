// The tween engine's per-frame cost at scale, beside tweeny doing the same work as a reference:
// 10,000 transforms moving with OutQuad over 1 s, looping, stepped by 16 ms frames.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>
#include <vector>

namespace {

constexpr int kObjects = 10000;
constexpr int kFrameMs = 16; // tweeny steps in whole milliseconds; both sides use this frame

struct Scene {
  Scene() {
    engine::Time::Reset();
    for (int i = 0; i < kObjects; ++i)
      objects.push_back(engine::GameObject::Create("mover")->transform());
  }
  static engine::Vec3 Target(int i) {
    return {static_cast<float>(i % 100), static_cast<float>(i / 100), 0};
  }
  engine::World world;
  engine::TweenManager tweens;
  std::vector<engine::Transform *> objects;
};

void BM_EngineTweensMove10k(benchmark::State &state) {
  Scene scene;
  for (int i = 0; i < kObjects; ++i)
    engine::tween::Move(scene.objects[static_cast<size_t>(i)], Scene::Target(i), 1)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1);
  const float dt = kFrameMs / 1000.0f;
  for (auto _ : state) scene.tweens.Update(dt, dt);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineTweensMove10k)->Unit(benchmark::kMicrosecond);

void BM_TweenyMove10k(benchmark::State &state) {
  Scene scene;
  using Move = tweeny::tween<float, float, float>;
  std::vector<Move> moves;
  moves.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i) {
    const engine::Vec3 to = Scene::Target(i);
    moves.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                        .to(to.x, to.y, to.z)
                        .during(1000)
                        .via(tweeny::easing::quadraticOut));
  }
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) {
      Move &move = moves[static_cast<size_t>(i)];
      if (move.progress() >= 1) move.seek(0); // loop, as the engine's tweens do
      const auto &p = move.step(kFrameMs);
      scene.objects[static_cast<size_t>(i)]->SetPosition({p[0], p[1], p[2]});
    }
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TweenyMove10k)->Unit(benchmark::kMicrosecond);

// Setting up is allowed to allocate; this is what 10,000 new tweens cost, first frame included.
void BM_EngineTweensCreate10k(benchmark::State &state) {
  Scene scene;
  const float dt = kFrameMs / 1000.0f;
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i)
      engine::tween::Move(scene.objects[static_cast<size_t>(i)], Scene::Target(i), 1);
    scene.tweens.Update(dt, dt);
    scene.tweens.KillAll();
    scene.tweens.Update(dt, dt); // frees the slots for the next round
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_EngineTweensCreate10k)->Unit(benchmark::kMicrosecond);

} // namespace
