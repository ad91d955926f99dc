// Runs every benchmark (Google Benchmark's own table first), then prints each figure beside its
// reference with the ratio and the goal, in one table. Arguments go to Google Benchmark.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Figure {
  double seconds = 0; // real time per iteration
  std::map<std::string, double> counters;
};

// Prints the usual console table and keeps the same results by name, so that PrintTable can set
// them side by side once the whole run is over.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      // A benchmark skipped with an error, such as a GL one where GL is missing, leaves no entry
      // and its row shows "-". Aggregates (mean, median) are passed over too, so only measured
      // iterations count.
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      // The key is the full name with its suffixes, such as "/iterations:8/manual_time". With
      // repetitions the name recurs and the last one overwrites the others.
      Figure &f = figures[run.benchmark_name()];
      // The adjusted time is per iteration in the run's own unit, and dividing by that unit's
      // multiplier gives seconds: 2.5 ms / 1000 = 0.0025. For benchmarks with manual time it is
      // the time they set themselves.
      f.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto &[name, counter] : run.counters) f.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Figure> figures;
};

// Where a measure comes from: a benchmark's time per iteration, or one of its counters.
struct Source {
  std::string benchmark;
  std::string counter; // empty: the time
  double fixed = 0;    // no benchmark: this value
};

Source TimeOf(std::string benchmark) { return {std::move(benchmark), "", 0}; }
Source CounterOf(std::string benchmark, std::string counter) {
  return {std::move(benchmark), std::move(counter), 0};
}
// The empty benchmark name is what tells Value to return the number itself.
Source Fixed(double value) { return {"", "", value}; }

// Which way the ratio is taken; see PrintTable.
enum class Better { Lower, Higher };

struct Row {
  const char *measure;
  const char *unit; // "ms", "us" or a counter's own unit
  Source figure;
  // Without one the reference column stays blank, while a reference that was not measured prints
  // "-".
  std::optional<Source> reference;
  const char *referenceName;
  Better better;
  // Only printed: the ratio is not compared with it, and the exit code does not depend on it.
  const char *goal;
};

// Looks a source up among the collected figures, in the row's unit. Empty when the benchmark did
// not run, for instance because a filter left it out, or when it has no such counter.
std::optional<double> Value(const CollectingReporter &r, const Source &s, const char *unit) {
  // Returned unscaled, so a fixed value has to be given in its row's unit already.
  if (s.benchmark.empty()) return s.fixed;
  const auto it = r.figures.find(s.benchmark);
  if (it == r.figures.end()) return std::nullopt;
  // Counters are not scaled either: longest_frame_ms is in milliseconds when the benchmark stores
  // it.
  if (!s.counter.empty()) {
    const auto c = it->second.counters.find(s.counter);
    return c == it->second.counters.end() ? std::nullopt : std::optional<double>(c->second);
  }
  // From seconds to the row's unit: 0.0025 s is 2.5 in "ms" and 2500 in "us". A time under another
  // unit stays in seconds.
  const double scale = std::string(unit) == "us" ? 1e6 : std::string(unit) == "ms" ? 1e3 : 1;
  return it->second.seconds * scale;
}

std::string Format(std::optional<double> v, const char *unit) {
  if (!v) return "-";
  char text[64];
  // Whole numbers from 100 up, three significant digits below: 123.4 prints as "123 ms", 2.3456 as
  // "2.35 ms".
  std::snprintf(text, sizeof text, *v >= 100 ? "%.0f %s" : "%.3g %s", *v, unit);
  return text;
}

void PrintTable(const CollectingReporter &r) {
  const double frame = 1e3 / 60; // ms of real time per frame
  // The names have to match the registered ones to the letter. Iterations(8) and UseManualTime()
  // add "/iterations:8/manual_time" to a name, so changing either at the benchmark means changing
  // it here, or the row falls back to "-".
  const std::vector<Row> rows = {
      {"1,000 routines resuming", "us", TimeOf("BM_Resume1000Routines"),
       TimeOf("BM_Resume1000BareCoroutines"), "bare C++20 coroutines", Better::Lower, "<= 5x"},
      {"10,000 tweens moving", "us", TimeOf("BM_EngineTweensMove10k"), TimeOf("BM_TweenyMove10k"),
       "tweeny", Better::Lower, "-"},
      {"Screenshot of the play area", "ms", TimeOf("BM_GameplayScreenshot"),
       TimeOf("BM_LibpngLevel1SamePixels"), "libpng level 1, same pixels", Better::Lower,
       "<= 1.5x"},
      {"Headless idle gameplay frame", "ms", TimeOf("BM_GameplayIdleFrame"), Fixed(frame),
       "real time (1/60 s)", Better::Higher, ">= 3000x real time"},
      {"Idle gameplay frame, drawn (software)", "ms", TimeOf("BM_GameplayIdleFrameDrawn"),
       Fixed(frame), "a 60 Hz frame", Better::Higher, ">= 1x"},
      {"Idle gameplay frame, drawn (software)", "ms", TimeOf("BM_GameplayIdleFrameDrawn"),
       TimeOf("BM_ReplayIdleFrame"), "its SDL calls replayed", Better::Lower, "-"},
      {"Longest frame of a page turn (software)", "ms",
       CounterOf("BM_GameplayPageTurn/iterations:8/manual_time", "longest_frame_ms"),
       TimeOf("BM_ReplayPageTurnFrame"), "a steady turn frame replayed", Better::Lower, "<= 1.5x"},
      {"Longest frame of a coin burst (software)", "ms",
       CounterOf("BM_GameplayCoinBurst/iterations:8/manual_time", "longest_frame_ms"),
       TimeOf("BM_ReplayCoinBurstFrame"), "a burst frame replayed", Better::Lower, "<= 1.5x"},
      {"Idle gameplay frame, drawn (GL)", "ms", TimeOf("BM_GameplayIdleFrameDrawnGl"),
       TimeOf("BM_ReplayIdleFrameGl"), "its SDL calls replayed", Better::Lower, "-"},
      {"Longest frame of a page turn (GL)", "ms",
       CounterOf("BM_GameplayPageTurnGl/iterations:8/manual_time", "longest_frame_ms"),
       TimeOf("BM_ReplayPageTurnFrameGl"), "a steady turn frame replayed", Better::Lower,
       "<= 1.5x"},
      {"Longest frame of a coin burst (GL)", "ms",
       CounterOf("BM_GameplayCoinBurstGl/iterations:8/manual_time", "longest_frame_ms"),
       TimeOf("BM_ReplayCoinBurstFrameGl"), "a burst frame replayed", Better::Lower, "<= 1.5x"},
      {"Allocations per idle frame", "", CounterOf("BM_GameplayIdleFrame", "allocs_per_frame"),
       std::nullopt, "", Better::Lower, "0"},
      {"Allocations per idle frame, drawn", "",
       CounterOf("BM_GameplayIdleFrameDrawn", "allocs_per_frame"), std::nullopt, "", Better::Lower,
       "0"},
      {"Allocations per page-turn frame", "",
       CounterOf("BM_GameplayPageTurn/iterations:8/manual_time", "allocs_per_frame"), std::nullopt,
       "", Better::Lower, "0"},
      {"Allocations per coin-burst frame", "",
       CounterOf("BM_GameplayCoinBurst/iterations:8/manual_time", "allocs_per_frame"), std::nullopt,
       "", Better::Lower, "0"},
      {"Allocations per idle frame, drawn (GL)", "",
       CounterOf("BM_GameplayIdleFrameDrawnGl", "allocs_per_frame"), std::nullopt, "",
       Better::Lower, "0"},
      {"Allocations per page-turn frame (GL)", "",
       CounterOf("BM_GameplayPageTurnGl/iterations:8/manual_time", "allocs_per_frame"),
       std::nullopt, "", Better::Lower, "0"},
      {"Allocations per screenshot frame", "",
       CounterOf("BM_GameplayScreenshot", "allocs_per_frame"), std::nullopt, "", Better::Lower,
       "-"},
  };
  std::printf("\n%-42s %12s  %-30s %12s %10s  %s\n", "Measure", "Now", "Reference", "", "Ratio",
              "Goal");
  for (const Row &row : rows) {
    const std::optional<double> figure = Value(r, row.figure, row.unit);
    const std::optional<double> reference =
        row.reference ? Value(r, *row.reference, row.unit) : std::nullopt;
    std::string ratio = "-";
    // A ratio needs both values above zero, which also keeps the division defined. An allocation
    // count of 0 thus shows "0" and no ratio.
    if (figure && reference && *figure > 0 && *reference > 0) {
      char text[32];
      // Lower gives how many times the reference's cost we pay: 3 ms against 2 ms is 1.50x, and
      // smaller is better. Higher turns it round into a speed: a 16.67 ms frame done in 0.005 ms
      // is about 3333x real time.
      const double x = row.better == Better::Lower ? *figure / *reference : *reference / *figure;
      std::snprintf(text, sizeof text, "%.2fx", x);
      ratio = text;
    }
    // The strings from Format are temporaries that live until the printf call ends, so their
    // c_str() pointers hold for the call.
    std::printf("%-42s %12s  %-30s %12s %10s  %s\n", row.measure, Format(figure, row.unit).c_str(),
                row.referenceName, row.reference ? Format(reference, row.unit).c_str() : "",
                ratio.c_str(), row.goal);
  }
}

} // namespace

int main(int argc, char **argv) {
  // Takes Google Benchmark's own flags out of argv; whatever is left over is reported as
  // unrecognized and ends the program with 1 before anything runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  // The reporter replaces the default console one, and its figures are complete only when this
  // returns, so the table comes after it.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTable(reporter);
  benchmark::Shutdown();
  return 0;
}
