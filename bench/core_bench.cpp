// The engine's per-frame costs that every scene pays: raising events, an idle frame of a scene
// the size of a dressed-up level.
#include "engine/app/app.h"
#include "engine/core/world.h"
#include "engine/event/event.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

engine::AppConfig BenchConfig() {
  engine::AppConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "stickerbook-bench";
  return config;
}

class Counter : public engine::Behaviour<Counter> {
public:
  int hits = 0;
  void OnCoins(int n) { hits += n; }
  engine::Routine Tick() {
    for (;;) {
      ++hits;
      co_await engine::WaitFrame();
    }
  }

protected:
  void Update() override { benchmark::DoNotOptimize(hits); }
};

void BM_RaiseEventWith100Listeners(benchmark::State &state) {
  engine::App app(BenchConfig());
  engine::Event<int> coins;
  std::vector<Counter *> listeners;
  for (int i = 0; i < 100; ++i) {
    auto *c = engine::GameObject::Create("listener")->AddComponent<Counter>();
    coins.Add(c, &Counter::OnCoins);
    listeners.push_back(c);
  }
  for (auto _ : state) coins.Raise(1);
  benchmark::DoNotOptimize(listeners.front()->hits);
}
BENCHMARK(BM_RaiseEventWith100Listeners);

// About as many objects as a level with its book, doll layers and UI.
void BM_IdleFrame(benchmark::State &state) {
  engine::App app(BenchConfig());
  for (int i = 0; i < 50; ++i) {
    auto *parent = engine::GameObject::Create("group");
    for (int j = 0; j < 10; ++j)
      engine::GameObject::Create("item", parent->transform())->AddComponent<Counter>();
  }
  app.StepFrames(2);
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_IdleFrame);

} // namespace
