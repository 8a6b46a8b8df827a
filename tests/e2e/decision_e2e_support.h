#pragma once
// The stand-in host with the real DLL loaded and started, for driving the
// decision window as a person would and reading back what it shows.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hostsim/win32/input_win.h"
#include "hostsim/win32/plugin_loader_win.h"
#include "settings/window_place.h"
#include "win_pump.h"

RECT WindowRect(HWND window);
// Every pixel of the window's client area, row by row.
std::vector<COLORREF> Pixels(HWND window);
void Repaint(HWND window);

HWND TextView(HWND decision);
HWND OptionsButton(HWND decision);
std::string ViewText(HWND view);
// The view's text as the control holds it, whatever the code page.
std::wstring ViewTextWide(HWND view);
// Read through DWORD pointers: the result packs only 16 bits a position.
std::pair<DWORD, DWORD> Selection(HWND view);
// The zero-based range entry `index` of `text` is selected as.
std::pair<DWORD, DWORD> EntryRange(const std::string& text, size_t index);
int OpenDecisionWindows();

// How a row of the strip looks: fill and caption colour.
enum class Row { Selected, Grey, White };
void ExpectRows(HWND decision, const std::vector<Row>& rows);
// The row wearing the highlight, -1 when none does.
int HighlightedRow(HWND decision);
POINT RowMiddle(HWND decision, int row);
// Text view, options button and strip where the window's size puts them.
void ExpectContentsFit(HWND decision);

// The game's movetext without tags and the closing "*".
std::string MovetextOf(const std::string& pgn);
// The tree the walk gives without a window, every proposal accepted, from an
// empty game (which it leaves empty again). UTF-8 text.
std::string WalkWithoutWindow(const std::string& text);
// A text from examples/, as its bytes.
std::string ExampleText(const std::string& name);

// The clipboard as the command may find it.
void PutNothing();
void PutNonText();
void PutTooLarge();
void PutOverviewGame();
// As a program of a system with any code page puts it: Unicode text only.
void PutUnicodeText(const std::wstring& text);

std::string SettingsBytes(int32_t left, int32_t top, int32_t width, int32_t height, TCommentPolicy policy);

struct TShownMessage {
  bool Found = false;
  std::wstring Caption;
  std::wstring Text;
};

class TDecisionFixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // The text on the clipboard, the menu item picked: the decision window, or null.
  HWND Open(const std::string& text);
  // The menu item picked with whatever is on the clipboard: the decision window, or null.
  HWND OpenFromClipboard();
  void PickMenu();
  // Runs the command while another thread reads the message box it shows and answers it.
  TShownMessage PickMenuAnsweringMessageBox();
  // One key down and up, to the focused window.
  void Key(int virtualKey);
  void Mouse(HWND window, POINT client, TMouseAction action);
  void Click(HWND window, POINT client);
  // Press at `from`, two moves, release at `to` (client points as the drag begins).
  void Drag(HWND window, POINT from, POINT to);
  // Enter until the window closes; answers how many were pressed.
  int EnterUntilClosed(HWND window);
  // The host goes to a ply of its main line while the window is inactive.
  void GoToPly(HWND decision, int ply);

  void StopPlugin();
  void UnloadPluginNow();
  // A fresh plug-in started with a host that lacks one entry, style value or state value (0: none).
  void RestartWithout(int32_t entry, int32_t style, int32_t state);

  std::string SettingsFile() const;
  void WriteSettingsFile(const std::string& bytes) const;

 private:
  void StartPlugin(bool withMissing);

  TLoadedPlugin plugin_;
  bool running_ = false;
  std::wstring profile_;
};
