// copygame-read: shows the entries the game-text reader makes of a file.

#include <iostream>
#include <string>

#include "entry_print.h"
#include "game_text_file.h"
#include "reader/read_game_text.h"

namespace {

constexpr int kUsageOrFileError = 2;
constexpr const char* kUsage = "usage: copygame-read [--json] [--encoding cp1251|utf8] FILE\n";

struct Options {
  bool json = false;
  TTextEncoding encoding = TTextEncoding::Guess;
  std::string file;
};

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--encoding" || arg.rfind("--encoding=", 0) == 0) {
      std::string name;
      if (arg == "--encoding") {
        if (++i == argc) return error = "--encoding needs a value (cp1251 or utf8)", false;
        name = argv[i];
      } else {
        name = arg.substr(arg.find('=') + 1);
      }
      if (!ParseTextEncoding(name, options.encoding)) {
        return error = "unknown encoding '" + name + "' (use cp1251 or utf8)", false;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return error = "unknown option '" + arg + "'", false;
    } else if (!options.file.empty()) {
      return error = "only one FILE may be given", false;
    } else {
      options.file = arg;
    }
  }
  if (options.file.empty()) return error = "no FILE given", false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::cerr << "copygame-read: " << error << '\n' << kUsage;
    return kUsageOrFileError;
  }
  std::string gameText;
  if (!LoadGameTextFile(options.file, options.encoding, gameText, error)) {
    std::cerr << "copygame-read: " << error << '\n';
    return kUsageOrFileError;
  }
  const thody Moves = ReadGameText(gameText);
  if (options.json) {
    PrintEntriesJson(std::cout, Moves);
  } else {
    PrintEntryLines(std::cout, Moves);
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
