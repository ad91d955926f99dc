// A thousand routines that wait a frame, resumed frame after frame by the engine's scheduler,
// beside the same thousand as bare C++20 coroutines resumed from a plain list: the reference for
// what the scheduler's bookkeeping (owners, waits, stops) costs on top of a resume.
#include "engine/app/app.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>
#include <coroutine>
#include <exception>
#include <filesystem>
#include <vector>

namespace {

constexpr int kRoutines = 1000;

class Ticker : public engine::Behaviour<Ticker> {
public:
  long hits = 0;
  engine::Routine Tick() {
    for (;;) {
      ++hits;
      co_await engine::WaitFrame();
    }
  }
};

void BM_Resume1000Routines(benchmark::State &state) {
  engine::AppConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "stickerbook-bench";
  engine::App app(config);
  auto *ticker = engine::GameObject::Create("runner")->AddComponent<Ticker>();
  for (int i = 0; i < kRoutines; ++i) ticker->StartCoroutine(ticker->Tick());
  for (auto _ : state) {
    engine::Time::Advance(1.0 / 60);
    app.world().routines().ResumeFrame();
  }
  benchmark::DoNotOptimize(ticker->hits);
}
BENCHMARK(BM_Resume1000Routines);

// The reference: a coroutine that only suspends, and a list of handles.
struct Bare {
  struct promise_type {
    Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

Bare BareTick(long &hits) {
  for (;;) {
    ++hits;
    co_await std::suspend_always{};
  }
}

void BM_Resume1000BareCoroutines(benchmark::State &state) {
  long hits = 0;
  std::vector<std::coroutine_handle<>> handles;
  for (int i = 0; i < kRoutines; ++i) handles.push_back(BareTick(hits).handle);
  for (auto _ : state)
    for (std::coroutine_handle<> h : handles) h.resume();
  benchmark::DoNotOptimize(hits);
  for (std::coroutine_handle<> h : handles) h.destroy();
}
BENCHMARK(BM_Resume1000BareCoroutines);

} // namespace
