// ReadGameText on realistic texts from 10 KB to 10 MB: bytes/s and entries/s should hold
// flat across sizes, and the list's memory should grow in proportion to the entries;
// 256 MB of blanks should need little more than the text.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "game_text_generator.h"
#include "reader/read_game_text.h"

namespace {

// Heap held by a list: the array alone, as entries keep no text.
double ListBytes(const thody& Moves) { return double(Moves.capacity() * sizeof(thod)); }

void ReportFigures(benchmark::State& state, const std::string& GameText, const thody& Moves) {
  const double runs = double(state.iterations());
  state.SetBytesProcessed(int64_t(runs * double(GameText.size())));
  state.counters["entries/s"] = benchmark::Counter(runs * double(Moves.size()), benchmark::Counter::kIsRate);
  state.counters["entries"] = double(Moves.size());
  state.counters["list bytes/text byte"] = ListBytes(Moves) / double(GameText.size());
}

// First reading of a text: the list's memory comes fresh from the system.
void ReadIntoNewList(benchmark::State& state) {
  const std::string GameText = RealisticGameText(size_t(state.range(0)));
  thody Moves;
  for (auto _ : state) {
    thody fresh;
    int32_t CurMove = 0;
    int32_t pos = 1;
    ReadGameText(GameText, fresh, CurMove, pos);
    benchmark::DoNotOptimize(fresh.data());
    Moves.swap(fresh);
  }
  ReportFigures(state, GameText, Moves);
}

void ReadRepeatedly(benchmark::State& state, const std::string& GameText, thody& Moves) {
  for (auto _ : state) {
    int32_t CurMove = 0;
    int32_t pos = 1;
    ReadGameText(GameText, Moves, CurMove, pos);
    benchmark::DoNotOptimize(Moves.data());
  }
}

// Later runs of the command: the module's list keeps its memory between readings.
void ReadIntoReusedList(benchmark::State& state) {
  const std::string GameText = RealisticGameText(size_t(state.range(0)));
  thody Moves;
  ReadRepeatedly(state, GameText, Moves);
  ReportFigures(state, GameText, Moves);
}

// The process's peak address space (VmPeak) or resident memory (VmHWM), in bytes.
double PeakBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
  return 0;
}

// Blanks only: one entry however long the text, so reading it should take
// next to no memory, neither used nor reserved, beyond the text's own. Runs
// first, while the process's peaks are still its own.
void ReadBlanks(benchmark::State& state) {
  const double addressBefore = PeakBytes("VmPeak");
  const double residentBefore = PeakBytes("VmHWM");
  std::string GameText(size_t(state.range(0)) + 1, ' ');
  GameText.back() = '\0';
  thody Moves;
  ReadRepeatedly(state, GameText, Moves);
  const double size = double(GameText.size());
  state.SetBytesProcessed(int64_t(double(state.iterations()) * size));
  state.counters["peak address space/text byte"] = (PeakBytes("VmPeak") - addressBefore) / size;
  state.counters["peak resident/text byte"] = (PeakBytes("VmHWM") - residentBefore) / size;
}

void TextSizes(benchmark::internal::Benchmark* b) {
  b->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(ReadBlanks)->Arg(256 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadIntoNewList)->Apply(TextSizes);
BENCHMARK(ReadIntoReusedList)->Apply(TextSizes);

}  // namespace

BENCHMARK_MAIN();
