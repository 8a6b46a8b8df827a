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
bool WalkWholeText(const std::string& text, size_t& entries, const THostApi& host = CoreEntries()) {
  TNoView noWindow;
  TInsertion walk(host, noWindow, AddComments, text);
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

// A long run of comments with no move accepted between them: every one joins
// the same comment. Our side should cost each comment its own length; the
// host still reads the whole comment at every call.
std::string Repeated(const std::string& piece, int64_t times) {
  std::string text = "1. e4 ";
  for (int64_t i = 0; i < times; ++i) text += piece;
  return text + '\0';
}

void HOSTCALL GlanceAtComment(const char* text) { benchmark::DoNotOptimize(*text); }

// The stand-in host's entries, or the same with a comment setter that does
// not read the comment, which leaves our side's cost alone.
THostApi HostReading(bool wholeComment) {
  THostApi host = CoreEntries();
  if (!wholeComment) host.HostSetComment = GlanceAtComment;
  return host;
}

void CommentRun(benchmark::State& state, const std::string& piece) {
  const std::string text = Repeated(piece, state.range(0));
  const THostApi host = HostReading(state.range(1) != 0);
  size_t entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    hostsim::ResetSimGame();
    state.ResumeTiming();
    WalkWholeText(text, entries, host);
  }
  state.counters["entries"] = double(entries);
  state.counters["s/entry"] =
      benchmark::Counter(double(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Rejected moves, each followed by a comment the policy adds.
// Second argument: 1 = the stand-in host copies the whole comment at every call.
BENCHMARK_CAPTURE(CommentRun, RejectedMoveAndNote, std::string("Kh5 {note} "))
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// Results are never handled by the policy; every one is accepted as a comment.
// 25,000 / 100,000 / 400,000 pieces of 4 bytes: 100 KB, 400 KB, 1.6 MB of text;
// the time per entry should stay flat.
BENCHMARK_CAPTURE(CommentRun, Result, std::string("1-0 "))
    ->ArgsProduct({{2000, 25000, 100000, 400000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommentRun, BracedComment, std::string("{a} "))
    ->ArgsProduct({{25000, 100000, 400000}, {1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
