// The whole walk: reading a long annotated game text, then the engine putting
// every entry into the stand-in host (legal move checks, tree, comments) with
// every proposal accepted. Time per entry should not grow with the tree.

#include <benchmark/benchmark.h>

#include "hostsim/core/host_entries.h"
#include "hostsim/core/sim_game.h"
#include "insertion/choices.h"
#include "insertion/engine.h"
#include "plugin/module_state.h"
#include "random_annotated_game.h"
#include "reader/read_game_text.h"

namespace {

bool WalkClosed = false;
void HOSTCALL CloseWalk(THostWnd) { WalkClosed = true; }

intptr_t HOSTCALL BenchLookup(int32_t id) {
  return id == idHostCloseWindow ? reinterpret_cast<intptr_t>(&CloseWalk) : CoreLookup(id);
}

// Reads the text and accepts every proposal, as Enter would; false if a move
// was rejected.
bool WalkWholeText(const std::string& text) {
  GameText = text;
  int32_t pos = 1;
  ReadGameText(GameText, Moves, CurMove, pos);
  WalkClosed = false;
  StartInsertion();
  while (!WalkClosed && !InsertionFinished()) {
    const int32_t entry = CurMove;
    PerformChoice(SelectedChoice);
    if (CurMove == entry) return false;
  }
  return true;
}

void WholeWalk(benchmark::State& state) {
  const TRandomGame game = RandomAnnotatedGame(size_t(state.range(0)));
  const std::string text = game.Text + '\0';
  BindHostApi(HostApi, BenchLookup);
  CommentPolicy = cpAdd;
  hostsim::ResetSimGame();
  if (!WalkWholeText(text) || hostsim::SimGamePgn() != game.Pgn + "\n") {
    state.SkipWithError("the walk does not rebuild the generated game");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    hostsim::ResetSimGame();
    state.ResumeTiming();
    benchmark::DoNotOptimize(WalkWholeText(text));
  }
  const double entries = double(Moves.size());
  state.counters["entries"] = entries;
  state.counters["entries/s"] = benchmark::Counter(entries, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["s/entry"] =
      benchmark::Counter(entries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(WholeWalk)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
