// copygame-insert: walks a game text into the stand-in host's game, as the
// decision window would with a user pressing Enter (or the choices given),
// and prints the resulting game as PGN (export format).

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "game_text_file.h"
#include "hostsim/core/host_entries.h"
#include "hostsim/core/pgn_writer.h"
#include "hostsim/core/sim_game.h"
#include "insertion/insertion.h"
#include "reader/scanner.h"
#include "pgn_tag_header.h"
#include "reader/read_game_text.h"
#include "tool_options.h"

namespace {

constexpr const char* kTool = "copygame-insert";
constexpr const char* kUsage =
    "usage: copygame-insert [--policy ask|add|skip] [--choices LIST] [--start FILE.pgn]\n"
    "                       [--encoding cp1251|utf8|utf16le|utf16be] [--proposals brackets|numbers] FILE\n"
    "       copygame-insert --help | --version\n"
    "  walks the game text in FILE (\"-\": standard input) into the stand-in host's game,\n"
    "  from the game in FILE.pgn if given, and prints the game as PGN (UTF-8) on stdout;\n"
    "  tag pairs at the head of FILE become the game's tags\n"
    "  LIST: choices 0-5, comma separated, taken one per entry shown; then Enter\n"
    "  proposals follow the text's brackets (default) or its move numbers alone\n";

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
    error = "unknown policy " + Quoted(value) + " (use ask, add or skip)";
  else if (name == "--choices" && !ParseChoices(value, options.choices))
    error = "bad choice list " + Quoted(value) + " (digits 0 to 5, comma separated)";
  else if (name == "--proposals" && !ParseProposals(value, options.proposals))
    error = "unknown proposals " + Quoted(value) + " (use brackets or numbers)";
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

using hostsim::PgnTag;

// The result the text gives after its last main-line move: the last result not skipped,
// while the main line has not grown since.
struct TextResult {
  std::string Text;
  size_t MainLineLength = 0;
};

size_t MainLineLength() { return hostsim::SimGame().Root().InLine->Nodes.size(); }

bool IsResult(const std::string& text) { return text == "1-0" || text == "0-1" || text == "1/2-1/2"; }

// The start game's tags are the output's until the text's own replace them; its result
// stands while the text adds no main-line move.
bool LoadStartGame(const std::string& path, std::vector<PgnTag>& tags, TextResult& result, std::string& error) {
  std::string pgn, note;
  if (!LoadGameTextFile(path, TTextEncoding::Guess, pgn, note, error)) return false;
  ShowNote(kTool, note);
  pgn.pop_back();  // the NUL a game text carries
  std::string where;
  if (!hostsim::LoadSimGamePgn(pgn, &where)) {
    error = ShownFileName(path) + ": not a game the host can start from: " + EscapeForMessage(Cp1251ToUtf8(where));
    return false;
  }
  tags = ReadTagHeader(pgn).Tags;
  for (const PgnTag& tag : tags) {
    if (tag.Name == "Result" && IsResult(tag.Value)) result = TextResult{tag.Value, MainLineLength()};
  }
  return true;
}

// Tag pairs at the head of the game text become tags; the reader sees the rest.
void TakeTagHeader(std::string& gameText, std::vector<PgnTag>& tags) {
  const TTagHeader header = ReadTagHeader(gameText);
  for (const PgnTag& tag : header.Tags) SetTag(tags, tag);
  gameText.erase(0, header.Length);
}

// The given choices, one per entry shown, then the proposals.
TInsertion::TChooser ChoicesThenProposals(const std::vector<int32_t>& choices) {
  return [&choices, next = size_t(0)](const TInsertion& walk) mutable {
    return next < choices.size() ? choices[next++] : walk.SelectedChoice();
  };
}

// «entry N "text"», as the messages name an entry.
std::string EntryName(const TInsertion& walk, int32_t index) {
  const std::string text = Cp1251ToUtf8(EntryText(walk.GameText(), walk.Entries()[size_t(index)]));
  return "entry " + std::to_string(index) + " \"" + EscapeForMessage(text) + "\"";
}

void ReportRejected(const TInsertion& walk, const std::vector<int32_t>& rejected) {
  for (int32_t index : rejected) std::cerr << EntryName(walk, index) << ": rejected, skipped\n";
}

// Where the text's move numbers and the game fell out of step, and where they agree again.
void ReportLostRuns(const TInsertion& walk) {
  for (const TLostRun& run : walk.LostRuns()) {
    std::cerr << EntryName(walk, run.From);
    if (run.Recounted) {
      std::cerr << ": its number breaks the count of the moves around it, taken as they count it\n";
    } else {
      if (run.To != run.From) std::cerr << " to " << EntryName(walk, run.To);
      std::cerr << ": no place in the game fits the move numbers, proposed to skip\n";
    }
    if (run.BackAt >= 0) std::cerr << EntryName(walk, run.BackAt) << ": back in step with the text's numbers\n";
  }
}

// Notes the last result entry the chooser does not skip.
TInsertion::TChooser NotingResults(TInsertion::TChooser choose, TextResult& result) {
  return [choose = std::move(choose), &result](const TInsertion& walk) {
    const int32_t choice = choose(walk);
    const thod& shown = walk.Entries()[size_t(walk.CurrentIndex())];
    if (shown.Kind == rkResult && choice != chSkip)
      result = TextResult{StandardResult(EntryText(walk.GameText(), shown)), MainLineLength()};
    return choice;
  };
}

// The tags given, with the Result the text gives, if it still holds; otherwise the writer
// reads the result off the board.
std::vector<PgnTag> OutputTags(std::vector<PgnTag> tags, const TextResult& result) {
  tags.erase(std::remove_if(tags.begin(), tags.end(), [](const PgnTag& t) { return t.Name == "Result"; }), tags.end());
  if (!result.Text.empty() && result.MainLineLength == MainLineLength()) tags.push_back({"Result", result.Text});
  return tags;
}

// The walk, with its text and entries, is gone before the game is written.
void InsertText(std::string gameText, const Options& options, TextResult& result) {
  TNoView noWindow;
  TInsertion walk(CoreEntries(), noWindow, options.policy, std::move(gameText), options.proposals);
  walk.Start();
  const std::vector<int32_t> rejected = walk.RunToEnd(NotingResults(ChoicesThenProposals(options.choices), result));
  ReportLostRuns(walk);
  ReportRejected(walk, rejected);
}

}  // namespace

int main(int argc, char** argv) {
  if (AnswerHelpOrVersion(argc, argv, kTool, kUsage)) return FinishOutput(kTool);
  Options options;
  std::string error, note;
  if (!ParseOptions(argc, argv, options, error)) return Refuse(kTool, error, kUsage);
  std::string gameText;
  if (!LoadGameTextFile(options.file, options.encoding, gameText, note, error)) return Refuse(kTool, error);
  ShowNote(kTool, note);
  std::vector<PgnTag> tags;
  TextResult result;
  if (!options.start.empty() && !LoadStartGame(options.start, tags, result, error)) return Refuse(kTool, error);
  TakeTagHeader(gameText, tags);
  InsertText(std::move(gameText), options, result);
  std::cout << Cp1251ToUtf8(hostsim::WritePgnExport(hostsim::SimGame(), OutputTags(tags, result)));
  return FinishOutput(kTool);
}
