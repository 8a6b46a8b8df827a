#pragma once
// The stand-in host's script: ';'-separated steps that drive it as a person
// would, for tests and the demo.

#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

enum class TStepKind {
  Menu,              // pick the plug-in's menu item
  MenuBar,           // enter the main window's menu bar, as the Alt key does
  Key,               // Text: a key name KeyCode knows
  EnterUntilClosed,  // Enter on the decision window until it has gone
  Click,             // Numbers: x, y in the foreground plug-in window
  Drag,              // Numbers: x1, y1, x2, y2
  Wait,              // Text: a window title
  Shot,              // Text: file of the foreground plug-in window's picture
  ShotMain,          // Text: file of the main window's picture
  ShotScreen,        // Text: file of the whole screen's picture, every window as it stands
  GoTo,              // Numbers: ply of the main line
  GoToSide,          // Numbers: side line (1 = first in the notation), its move
};

struct TScriptStep {
  TStepKind Kind;
  std::string Text;
  std::vector<int32_t> Numbers;
  std::string Source;  // the step as written, for messages
};

// The virtual-key code of a key step's name (Windows numbering), 0 for a
// name that is not a key the script knows: Enter, Space, Tab, Backspace,
// Escape, Delete, the arrows, Home, End, PageUp, PageDown, F1 to F12, one
// letter or one digit.
int32_t KeyCode(const std::string& name);

// False with error naming the faulty step and why. Given `skipped`, a faulty
// step is not an error: it is left out and named there with its fault.
bool ParseScript(const std::string& script, std::vector<TScriptStep>& steps, std::string& error,
                 std::vector<std::string>* skipped = nullptr);

}  // namespace hostsim
