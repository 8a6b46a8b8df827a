#include "tool_options.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "copy_game_version.h"

bool AnswerHelpOrVersion(int argc, char** argv, const char* tool, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << usage;
      return true;
    }
    if (arg == "--version") {
      std::cout << tool << ' ' << CG_VERSION_STRING << '\n';
      return true;
    }
  }
  return false;
}

bool TakeOptionValue(const std::string& arg, const std::string& name, int argc, char** argv, int& i, std::string& value,
                     std::string& error) {
  if (arg == name) {
    if (++i == argc) return error = name + " needs a value", true;
    value = argv[i];
  } else if (arg.rfind(name + "=", 0) == 0) {
    value = arg.substr(name.size() + 1);
  } else {
    return false;
  }
  if (value.empty()) error = name + " needs a value";
  return true;
}

bool ParseEncodingOption(const std::string& value, TTextEncoding& encoding, std::string& error) {
  if (ParseTextEncoding(value, encoding)) return true;
  error = "unknown encoding " + Quoted(value) + " (use cp1251, utf8, utf16le or utf16be)";
  return false;
}

bool TakeFileArgument(const std::string& arg, std::string& file, std::string& error) {
  if (arg.size() > 1 && arg[0] == '-') return error = "unknown option " + Quoted(arg), false;
  if (arg.empty()) return error = "FILE is an empty name", false;
  if (!file.empty()) return error = "only one FILE may be given", false;
  file = arg;
  return true;
}

std::string Quoted(const std::string& arg) { return "'" + EscapeForMessage(arg) + "'"; }

int Refuse(const char* tool, const std::string& error, const char* usage) {
  std::cerr << tool << ": " << error << '\n' << usage;
  return kUsageOrFileError;
}

void ShowNote(const char* tool, const std::string& note) {
  if (!note.empty()) std::cerr << tool << ": " << note << '\n';
}

int FinishOutput(const char* tool) {
  std::cout.flush();
  if (std::cout) return 0;
  std::cerr << tool << ": cannot write the output" << (errno ? std::string(": ") + std::strerror(errno) : "") << '\n';
  return 1;
}
