// Whole frames of the "Gameplay" scene (level 2's book open) on the software renderer: idle,
// idle and drawn, a page turn, a coin burst, a screenshot; the drawn ones again on GL; beside
// libpng writing the screenshot's own pixels at zlib level 1 without filters, the fastest
// encoding of them we know.
// Each case also reports the heap allocations it made per frame (the counting operator new).
#include "engine/render/frame_renderer.h"
#include "engine/render/image.h"
#include "gameplay_run.h"
#include "support/counting_new.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <png.h>

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path ShotFile() {
  return std::filesystem::temp_directory_path() / "stickerbook-bench-shot.png";
}

// Allocations per frame over `frames` frames of `frame`.
template <class F> double AllocationsPerFrame(int frames, F &&frame) {
  countingnew::Arm();
  for (int i = 0; i < frames; ++i) frame();
  return double(countingnew::Disarm()) / frames;
}

void BM_GameplayIdleFrame(benchmark::State &state) {
  bench::GameplayRun run;
  for (auto _ : state) run.app().Step();
  state.counters["allocs_per_frame"] = AllocationsPerFrame(60, [&] { run.app().Step(); });
}
BENCHMARK(BM_GameplayIdleFrame)->Unit(benchmark::kMicrosecond);

// A run with that drawing, or the benchmark skipped with the reason.
bool Runs(benchmark::State &state, const bench::GameplayRun &run) {
  if (!run.ok()) state.SkipWithError("no GL: SDL's offscreen driver or Mesa's GL is missing");
  return run.ok();
}

void IdleFrameDrawn(benchmark::State &state, bench::Drawing drawing) {
  bench::GameplayRun run(drawing);
  if (!Runs(state, run)) return;
  for (auto _ : state) run.DrawnFrame();
  state.counters["allocs_per_frame"] = AllocationsPerFrame(60, [&] { run.DrawnFrame(); });
}
void BM_GameplayIdleFrameDrawn(benchmark::State &state) {
  IdleFrameDrawn(state, bench::Drawing::Software);
}
BENCHMARK(BM_GameplayIdleFrameDrawn)->Unit(benchmark::kMillisecond);
void BM_GameplayIdleFrameDrawnGl(benchmark::State &state) {
  IdleFrameDrawn(state, bench::Drawing::Gl);
}
BENCHMARK(BM_GameplayIdleFrameDrawnGl)->Unit(benchmark::kMillisecond);

// Frames of one happening, each stepped, drawn and timed alone: the iteration's time is the
// longest frame, the counters say how many frames there were and what they allocated. `input`
// gives frame i its input and says whether it did; the happening lasts while either holds. One
// happening runs first unmeasured: what is built once (the coins of the first burst) is not what
// a steady game pays.
template <class Input, class Running>
void HappeningFrames(benchmark::State &state, bench::Drawing drawing, Input &&input,
                     Running &&running) {
  bench::GameplayRun run(drawing);
  if (!Runs(state, run)) return;
  auto happening = [&](auto &&frame) {
    for (int i = 0; input(run, i) || running(run); ++i) frame();
    frame(); // the frame after it ended
  };
  happening([&] { run.DrawnFrame(); });
  long allocations = 0, frames = 0;
  double longest = 0;
  for (auto _ : state) {
    double longestHere = 0;
    happening([&] {
      const auto began = Clock::now();
      countingnew::Arm();
      run.DrawnFrame();
      allocations += countingnew::Disarm();
      ++frames;
      longestHere =
          std::max(longestHere, std::chrono::duration<double>(Clock::now() - began).count());
    });
    state.SetIterationTime(longestHere);
    longest = std::max(longest, longestHere);
  }
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["frames"] = double(frames) / double(state.iterations());
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}

void PageTurn(benchmark::State &state, bench::Drawing drawing) {
  HappeningFrames(
      state, drawing, [](bench::GameplayRun &run, int frame) { return run.SwipeForward(frame); },
      [](const bench::GameplayRun &run) { return run.turning(); });
}
void BM_GameplayPageTurn(benchmark::State &state) { PageTurn(state, bench::Drawing::Software); }
BENCHMARK(BM_GameplayPageTurn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);
void BM_GameplayPageTurnGl(benchmark::State &state) { PageTurn(state, bench::Drawing::Gl); }
BENCHMARK(BM_GameplayPageTurnGl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

void CoinBurst(benchmark::State &state, bench::Drawing drawing) {
  HappeningFrames(
      state, drawing,
      [](bench::GameplayRun &run, int frame) {
        if (frame == 0) run.CoinBurst();
        return frame == 0;
      },
      [](const bench::GameplayRun &run) { return run.coinsFlying(); });
}
void BM_GameplayCoinBurst(benchmark::State &state) { CoinBurst(state, bench::Drawing::Software); }
BENCHMARK(BM_GameplayCoinBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);
void BM_GameplayCoinBurstGl(benchmark::State &state) { CoinBurst(state, bench::Drawing::Gl); }
BENCHMARK(BM_GameplayCoinBurstGl)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The driver's "screenshot FILE": the next frame drawn offscreen, read back and saved.
void BM_GameplayScreenshot(benchmark::State &state) {
  bench::GameplayRun run;
  const std::filesystem::path file = ShotFile();
  for (auto _ : state) {
    run.frames().RequestScreenshot(
        [&file](const engine::Image &shot) { engine::SavePng(shot, file); });
    run.app().Step();
  }
  state.counters["allocs_per_frame"] = AllocationsPerFrame(5, [&] {
    run.frames().RequestScreenshot(
        [&file](const engine::Image &shot) { engine::SavePng(shot, file); });
    run.app().Step();
  });
}
BENCHMARK(BM_GameplayScreenshot)->Unit(benchmark::kMillisecond);

// The reference: libpng straight to a file, zlib level 1, no filters, the same pixels.
bool WriteLevel1Png(const engine::Image &image, std::FILE *file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.rgba.data() + size_t(y) * size_t(image.width) * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

void BM_LibpngLevel1SamePixels(benchmark::State &state) {
  engine::Image shot;
  {
    bench::GameplayRun run;
    shot = run.frames().Screenshot();
  }
  const std::string path = ShotFile().string();
  for (auto _ : state) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    const bool written = file && WriteLevel1Png(shot, file);
    if (!file || std::fclose(file) != 0 || !written) state.SkipWithError("cannot write the PNG");
  }
}
BENCHMARK(BM_LibpngLevel1SamePixels)->Unit(benchmark::kMillisecond);

} // namespace
