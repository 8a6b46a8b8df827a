// copygame-insert: walks a game text into the stand-in host's game, as the
// decision window would with a user pressing Enter (or the choices given),
// and prints the resulting game as PGN.

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "game_text_file.h"
#include "hostsim/core/host_entries.h"
#include "hostsim/core/sim_game.h"
#include "insertion/insertion.h"
#include "tool_options.h"

namespace {

constexpr int kUsageOrFileError = 2;
constexpr const char* kUsage =
    "usage: copygame-insert [--policy ask|add|skip] [--choices LIST] [--start FILE.pgn]\n"
    "                       [--encoding cp1251|utf8] [--proposals brackets|numbers] FILE\n"
    "  LIST: choices 0-5, comma separated, taken one per entry shown; then Enter\n"
    "  proposals follow the text's brackets (default) or its move numbers alone\n"
    "  prints the game as PGN (UTF-8) on stdout\n";

struct Options {
  TCommentPolicy policy = cpAsk;
  std::vector<int32_t> choices;
  std::string start;
  TTextEncoding encoding = TTextEncoding::Guess;
  TProposals proposals = TProposals::Brackets;
  std::string file;
};

bool ParsePolicy(const std::string& name, TCommentPolicy& policy) {
  if (name == "ask") return policy = cpAsk, true;
  if (name == "add") return policy = cpAdd, true;
  if (name == "skip") return policy = cpSkip, true;
  return false;
}

bool ParseProposals(const std::string& name, TProposals& proposals) {
  if (name == "brackets") return proposals = TProposals::Brackets, true;
  if (name == "numbers") return proposals = TProposals::Numbers, true;
  return false;
}

bool ParseChoices(const std::string& list, std::vector<int32_t>& choices) {
  size_t at = 0;
  while (at <= list.size() && !list.empty()) {
    const size_t comma = std::min(list.find(',', at), list.size());
    const std::string item = list.substr(at, comma - at);
    if (item.size() != 1 || item[0] < '0' || item[0] > '5') return false;
    choices.push_back(item[0] - '0');
    at = comma + 1;
  }
  return true;
}

bool ApplyOption(const std::string& name, const std::string& value, Options& options, std::string& error) {
  if (name == "--policy" && !ParsePolicy(value, options.policy))
    error = "unknown policy '" + value + "' (use ask, add or skip)";
  else if (name == "--choices" && !ParseChoices(value, options.choices))
    error = "bad choice list '" + value + "' (digits 0 to 5, comma separated)";
  else if (name == "--proposals" && !ParseProposals(value, options.proposals))
    error = "unknown proposals '" + value + "' (use brackets or numbers)";
  else if (name == "--encoding")
    ParseEncodingOption(value, options.encoding, error);
  else if (name == "--start")
    options.start = value;
  return error.empty();
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    bool matched = false;
    for (const char* name : {"--policy", "--choices", "--start", "--encoding", "--proposals"}) {
      std::string value;
      if (!TakeOptionValue(arg, name, argc, argv, i, value, error)) continue;
      matched = true;
      if (!error.empty() || !ApplyOption(name, value, options, error)) return false;
      break;
    }
    if (!matched && !TakeFileArgument(arg, options.file, error)) return false;
  }
  if (options.file.empty()) return error = "no FILE given", false;
  return true;
}

bool LoadStartGame(const std::string& path, std::string& error) {
  std::string pgn;
  if (!LoadGameTextFile(path, TTextEncoding::Guess, pgn, error)) return false;
  pgn.pop_back();  // the NUL a game text carries
  std::string where;
  if (hostsim::LoadSimGamePgn(pgn, &where)) return true;
  error = path + ": not a game the host can start from: " + where;
  return false;
}

// The given choices, one per entry shown, then the proposals.
TInsertion::TChooser ChoicesThenProposals(const std::vector<int32_t>& choices) {
  return [&choices, next = size_t(0)](const TInsertion& walk) mutable {
    return next < choices.size() ? choices[next++] : walk.SelectedChoice();
  };
}

void ReportRejected(const TInsertion& walk, const std::vector<int32_t>& rejected) {
  for (int32_t index : rejected)
    std::cerr << "entry " << index << " \"" << Cp1251ToUtf8(walk.Entries()[size_t(index)].Text)
              << "\": rejected, skipped\n";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::cerr << "copygame-insert: " << error << '\n' << kUsage;
    return kUsageOrFileError;
  }
  std::string gameText;
  if (!LoadGameTextFile(options.file, options.encoding, gameText, error) ||
      (!options.start.empty() && !LoadStartGame(options.start, error))) {
    std::cerr << "copygame-insert: " << error << '\n';
    return kUsageOrFileError;
  }
  TNoView noWindow;
  TInsertion walk(CoreEntries(), noWindow, options.policy, std::move(gameText), options.proposals);
  walk.Start();
  ReportRejected(walk, walk.RunToEnd(ChoicesThenProposals(options.choices)));
  std::cout << Cp1251ToUtf8(hostsim::SimGamePgn());
  std::cout.flush();
  return std::cout ? 0 : 1;
}
