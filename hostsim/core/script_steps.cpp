#include "hostsim/core/script_steps.h"

#include <cstdlib>
#include <sstream>

namespace hostsim {
namespace {

struct TStepForm {
  const char* Name;
  TStepKind Kind;
  int Numbers;     // how many integers follow
  bool TakesText;  // the rest of the step is one argument
};

constexpr TStepForm Forms[] = {
    {"menu", TStepKind::Menu, 0, false},
    {"menu-bar", TStepKind::MenuBar, 0, false},
    {"key", TStepKind::Key, 0, true},
    {"enter-until-closed", TStepKind::EnterUntilClosed, 0, false},
    {"click", TStepKind::Click, 2, false},
    {"drag", TStepKind::Drag, 4, false},
    {"wait", TStepKind::Wait, 0, true},
    {"shot", TStepKind::Shot, 0, true},
    {"shot-main", TStepKind::ShotMain, 0, true},
    {"shot-screen", TStepKind::ShotScreen, 0, true},
    {"goto", TStepKind::GoTo, 1, false},
    {"goto-side", TStepKind::GoToSide, 2, false},
};

std::string Trim(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool ParseNumber(const std::string& word, int32_t& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0' || v < -100000 || v > 100000) return false;
  value = int32_t(v);
  return true;
}

const char* ParseStep(const std::string& source, TScriptStep& step) {
  std::istringstream in(source);
  std::string name;
  in >> name;
  for (const TStepForm& form : Forms) {
    if (name != form.Name) continue;
    step = TScriptStep{form.Kind, "", {}, source};
    if (form.TakesText) {
      step.Text = Trim(source.substr(name.size()));
      if (step.Text.empty()) return "needs an argument";
      return form.Kind == TStepKind::Key && KeyCode(step.Text) == 0 ? "names no key this script knows" : nullptr;
    }
    std::string word;
    while (in >> word) {
      int32_t v;
      if (!ParseNumber(word, v)) return "takes whole numbers only";
      step.Numbers.push_back(v);
    }
    return int(step.Numbers.size()) == form.Numbers ? nullptr : "has the wrong number of arguments";
  }
  return "is not a known step";
}

}  // namespace

int32_t KeyCode(const std::string& name) {
  static const struct {
    const char* Name;
    int32_t Code;
  } Named[] = {{"Enter", 13},  {"Space", 32}, {"Tab", 9},     {"Backspace", 8}, {"Escape", 27},
               {"Delete", 46}, {"Left", 37},  {"Up", 38},     {"Right", 39},    {"Down", 40},
               {"Home", 36},   {"End", 35},   {"PageUp", 33}, {"PageDown", 34}};
  for (const auto& key : Named)
    if (name == key.Name) return key.Code;
  int32_t function = 0;
  if (name.size() >= 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9' && ParseNumber(name.substr(1), function) &&
      function >= 1 && function <= 12)
    return 111 + function;  // F1 is 112
  if (name.size() != 1) return 0;
  char c = name[0];
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  // Letter keys are numbered by their capital, digit keys by the digit.
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
}

bool ParseScript(const std::string& script, std::vector<TScriptStep>& steps, std::string& error,
                 std::vector<std::string>* skipped) {
  steps.clear();
  std::istringstream in(script);
  std::string part;
  while (std::getline(in, part, ';')) {
    std::string source = Trim(part);
    if (source.empty()) continue;
    TScriptStep step;
    if (const char* fault = ParseStep(source, step)) {
      const std::string why = "step \"" + source + "\" " + fault;
      if (!skipped) return error = why, false;
      skipped->push_back(why);
      continue;
    }
    steps.push_back(step);
  }
  return true;
}

}  // namespace hostsim
