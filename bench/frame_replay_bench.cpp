// The reference for whole frames: one frame's SDL calls (idle gameplay, a page turn half-way, a
// coin burst in flight), recorded as the engine drew them and replayed through plain SDL on the
// same software renderer, with the same textures. What the engine's frame costs beyond its
// replay is the engine's own work: the scene's update, layout, draw order and the draw calls'
// assembly.
#include "engine/backend/sdl/sdl_call_log.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "gameplay_run.h"

#include <benchmark/benchmark.h>

namespace {

// Steps the run to the frame to record with `lead` (false once there), records the next drawn
// frame and times its replay.
template <class Lead> void ReplayFrame(benchmark::State &state, Lead &&lead) {
  bench::GameplayRun run;
  for (int frame = 0; lead(run, frame); ++frame) run.DrawnFrame();
  engine::SdlCallLog log;
  run.renderer().RecordInto(&log);
  run.DrawnFrame();
  run.renderer().RecordInto(nullptr);
  SDL_Renderer *sdl = run.renderer().sdl();
  for (auto _ : state) log.Replay(sdl);
  state.counters["sdl_calls"] = double(log.size());
}

void BM_ReplayIdleFrame(benchmark::State &state) {
  ReplayFrame(state, [](bench::GameplayRun &, int frame) { return frame < 2; });
}
BENCHMARK(BM_ReplayIdleFrame)->Unit(benchmark::kMillisecond);

// Half-way through the turn: the leaf edge-on, the page behind it spawned.
void BM_ReplayPageTurnFrame(benchmark::State &state) {
  ReplayFrame(state, [](bench::GameplayRun &run, int frame) {
    return run.SwipeForward(frame) || frame < 30;
  });
}
BENCHMARK(BM_ReplayPageTurnFrame)->Unit(benchmark::kMillisecond);

void BM_ReplayCoinBurstFrame(benchmark::State &state) {
  ReplayFrame(state, [](bench::GameplayRun &run, int frame) {
    if (frame == 0) run.CoinBurst();
    return frame < 20;
  });
}
BENCHMARK(BM_ReplayCoinBurstFrame)->Unit(benchmark::kMillisecond);

} // namespace
