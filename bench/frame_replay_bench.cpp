// The reference for whole frames: one frame's SDL calls (idle gameplay, a page turn half-way, a
// coin burst in flight), recorded as the engine drew them and replayed through plain SDL on the
// same renderer (software, or GL with the same present and wait), with the same textures. What the
// engine's frame costs beyond its replay is the engine's own work: the scene's update, layout, draw
// order and the draw calls' assembly.
#include "engine/backend/sdl/sdl_call_log.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "gameplay_run.h"

#include <benchmark/benchmark.h>

namespace {

// Steps the run to the frame to record with `lead` (false once there), records the next drawn
// frame and times its replay.
template <class Lead>
void ReplayFrame(benchmark::State &state, bench::Drawing drawing, Lead &&lead) {
  bench::GameplayRun run(drawing);
  if (!run.ok()) {
    state.SkipWithError("no GL: SDL's offscreen driver or Mesa's GL is missing");
    return;
  }
  for (int frame = 0; lead(run, frame); ++frame) run.DrawnFrame();
  engine::SdlCallLog log;
  run.renderer().RecordInto(&log);
  run.DrawnFrame();
  run.renderer().RecordInto(nullptr);
  SDL_Renderer *sdl = run.renderer().sdl();
  for (auto _ : state) {
    log.Replay(sdl);
    run.FinishFrame();
  }
  state.counters["sdl_calls"] = double(log.size());
}

bool IdleLead(bench::GameplayRun &, int frame) { return frame < 2; }
// Half-way through the turn: the leaf edge-on, the page behind it spawned.
bool PageTurnLead(bench::GameplayRun &run, int frame) {
  return run.SwipeForward(frame) || frame < 30;
}
bool CoinBurstLead(bench::GameplayRun &run, int frame) {
  if (frame == 0) run.CoinBurst();
  return frame < 20;
}

void BM_ReplayIdleFrame(benchmark::State &state) {
  ReplayFrame(state, bench::Drawing::Software, IdleLead);
}
BENCHMARK(BM_ReplayIdleFrame)->Unit(benchmark::kMillisecond);
void BM_ReplayPageTurnFrame(benchmark::State &state) {
  ReplayFrame(state, bench::Drawing::Software, PageTurnLead);
}
BENCHMARK(BM_ReplayPageTurnFrame)->Unit(benchmark::kMillisecond);
void BM_ReplayCoinBurstFrame(benchmark::State &state) {
  ReplayFrame(state, bench::Drawing::Software, CoinBurstLead);
}
BENCHMARK(BM_ReplayCoinBurstFrame)->Unit(benchmark::kMillisecond);

void BM_ReplayIdleFrameGl(benchmark::State &state) {
  ReplayFrame(state, bench::Drawing::Gl, IdleLead);
}
BENCHMARK(BM_ReplayIdleFrameGl)->Unit(benchmark::kMillisecond);
void BM_ReplayPageTurnFrameGl(benchmark::State &state) {
  ReplayFrame(state, bench::Drawing::Gl, PageTurnLead);
}
BENCHMARK(BM_ReplayPageTurnFrameGl)->Unit(benchmark::kMillisecond);
void BM_ReplayCoinBurstFrameGl(benchmark::State &state) {
  ReplayFrame(state, bench::Drawing::Gl, CoinBurstLead);
}
BENCHMARK(BM_ReplayCoinBurstFrameGl)->Unit(benchmark::kMillisecond);

} // namespace
