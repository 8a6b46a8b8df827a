// copygame-read: shows the entries the game-text reader makes of a file.

#include <iostream>
#include <string>

#include "entry_print.h"
#include "game_text_file.h"
#include "reader/read_game_text.h"
#include "tool_options.h"

namespace {

constexpr const char* kTool = "copygame-read";
constexpr const char* kUsage =
    "usage: copygame-read [--json] [--encoding cp1251|utf8|utf16le|utf16be] FILE\n"
    "       copygame-read --help | --version\n"
    "  prints the entries the game-text reader makes of FILE (\"-\": standard input),\n"
    "  one line each or, with --json, as a JSON array\n";

struct Options {
  bool json = false;
  TTextEncoding encoding = TTextEncoding::Guess;
  std::string file;
};

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string value;
    if (arg == "--json") {
      options.json = true;
    } else if (TakeOptionValue(arg, "--encoding", argc, argv, i, value, error)) {
      if (!error.empty() || !ParseEncodingOption(value, options.encoding, error)) return false;
    } else if (!TakeFileArgument(arg, options.file, error)) {
      return false;
    }
  }
  if (options.file.empty()) return error = "no FILE given", false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnswerHelpOrVersion(argc, argv, kTool, kUsage)) return FinishOutput(kTool);
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return Refuse(kTool, error, kUsage);
  std::string gameText, note;
  if (!LoadGameTextFile(options.file, options.encoding, gameText, note, error)) return Refuse(kTool, error);
  ShowNote(kTool, note);
  const thody Moves = ReadGameText(gameText);
  if (options.json) {
    PrintEntriesJson(std::cout, gameText, Moves);
  } else {
    PrintEntryLines(std::cout, gameText, Moves);
  }
  return FinishOutput(kTool);
}
