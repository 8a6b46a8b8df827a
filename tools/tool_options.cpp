#include "tool_options.h"

bool TakeOptionValue(const std::string& arg, const std::string& name, int argc, char** argv, int& i,
                     std::string& value, std::string& error) {
  if (arg == name) {
    if (++i == argc) return error = name + " needs a value", true;
    value = argv[i];
    return true;
  }
  if (arg.rfind(name + "=", 0) != 0) return false;
  value = arg.substr(name.size() + 1);
  return true;
}

bool ParseEncodingOption(const std::string& value, TTextEncoding& encoding, std::string& error) {
  if (ParseTextEncoding(value, encoding)) return true;
  error = "unknown encoding '" + value + "' (use cp1251 or utf8)";
  return false;
}

bool TakeFileArgument(const std::string& arg, std::string& file, std::string& error) {
  if (arg.size() > 1 && arg[0] == '-') return error = "unknown option '" + arg + "'", false;
  if (!file.empty()) return error = "only one FILE may be given", false;
  file = arg;
  return true;
}
