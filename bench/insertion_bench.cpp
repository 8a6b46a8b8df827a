// The whole walk: reading a long annotated game text, then the engine putting
// every entry into the stand-in host (legal move checks, tree, comments) with
// every proposal accepted. Time per entry should not grow with the tree.

#include <benchmark/benchmark.h>

#include "hostsim/core/host_entries.h"
#include "hostsim/core/sim_game.h"
#include "insertion/insertion.h"
#include "random_annotated_game.h"

namespace {

const TCommentPolicy AddComments = cpAdd;

// Reads the text and accepts every proposal, as Enter would; false if a move
// was rejected. Answers the number of entries.
bool WalkWholeText(const std::string& text, size_t& entries) {
  TNoView noWindow;
  TInsertion walk(CoreEntries(), noWindow, AddComments, text);
  entries = walk.Entries().size();
  walk.Start();
  return walk.RunToEnd().empty();
}

void WholeWalk(benchmark::State& state) {
  const TRandomGame game = RandomAnnotatedGame(size_t(state.range(0)));
  const std::string text = game.Text + '\0';
  size_t entries = 0;
  hostsim::ResetSimGame();
  if (!WalkWholeText(text, entries) || hostsim::SimGamePgn() != game.Pgn + "\n") {
    state.SkipWithError("the walk does not rebuild the generated game");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    hostsim::ResetSimGame();
    state.ResumeTiming();
    benchmark::DoNotOptimize(WalkWholeText(text, entries));
  }
  state.counters["entries"] = double(entries);
  state.counters["entries/s"] = benchmark::Counter(double(entries), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["s/entry"] =
      benchmark::Counter(double(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(WholeWalk)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
