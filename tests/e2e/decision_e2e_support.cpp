#include "decision_e2e_support.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "host/host_ids.h"
#include "hostsim/core/host_entries.h"
#include "hostsim/core/notation_places.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/clipboard_win.h"
#include "hostsim/win32/framed_window_win.h"
#include "hostsim/win32/host_lookup_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/main_window_win.h"
#include "insertion/insertion.h"
#include "reader/read_game_text.h"
#include "reader/text_decode.h"

namespace {

const wchar_t DecisionTitle[] = L"Копирование партии";
const char16_t FirstCaption[] = u"Продолжить партию";
const COLORREF GreyFill = 0xD5CDC7, GreyText = 0x555555, FrameLine = 0xC5BDB7;

std::wstring SettingsPath() { return ExeFolder() + L"copy_game.dat"; }

std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  FILE* in = _wfopen(path.c_str(), L"rb");
  if (!in) return bytes;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  fclose(in);
  return bytes;
}

// ---- where the strip lies, worked out from the host's values and font

struct TStrip {
  int Side, Top, Bottom, Gap, Row, Width, Height;
  int RowTop(int i) const { return Height - Bottom - 6 * Row + i * Row; }
};

int CaptionHeight() {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontIndirectA(&Host().Variables.UiFont);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(FirstCaption),
                        int(std::char_traits<char16_t>::length(FirstCaption)), &size);
  SelectObject(dc, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  return size.cy;
}

TStrip StripOf(HWND decision) {
  const THostVariables& v = Host().Variables;
  const RECT r = WindowRect(decision);
  return {v.FrameSideWidth, v.FrameTopHeight, v.FrameBottomHeight, v.ControlGap, CaptionHeight() * 3 / 2 + 1,
          r.right - r.left, r.bottom - r.top};
}

bool RowHasInk(HWND decision, const TStrip& s, int row, COLORREF ink) {
  HDC dc = GetDC(decision);
  bool found = false;
  for (int y = s.RowTop(row); y < s.RowTop(row) + s.Row - 1 && !found; ++y)
    for (int x = s.Side; x < s.Width - s.Gap && !found; ++x) found = GetPixel(dc, x, y) == ink;
  ReleaseDC(decision, dc);
  return found;
}

struct TLook {
  COLORREF Fill, Ink;
};

TLook LookOf(Row row) {
  const THostVariables& v = Host().Variables;
  switch (row) {
    case Row::Selected: return {v.HighlightColor, v.HighlightTextColor};
    case Row::Grey: return {GreyFill, GreyText};
    default: return {RGB(255, 255, 255), RGB(0, 0, 0)};
  }
}

// ---- a host lacking one thing

int32_t MissingEntry = 0, MissingStyle = 0, MissingState = 0;

intptr_t HOSTCALL StyleWithout(int32_t id) {
  static const TResolver host = reinterpret_cast<TResolver>(HostLookup(idHostGetStyleValue));
  return id == MissingStyle ? 0 : host(id);
}

intptr_t HOSTCALL StateWithout(int32_t id) {
  static const TResolver host = reinterpret_cast<TResolver>(HostLookup(idHostGetStateValue));
  return id == MissingState ? 0 : host(id);
}

intptr_t HOSTCALL LookupWithout(int32_t id) {
  if (id == MissingEntry) return 0;
  if (id == idHostGetStyleValue) return reinterpret_cast<intptr_t>(StyleWithout);
  if (id == idHostGetStateValue) return reinterpret_cast<intptr_t>(StateWithout);
  return HostLookup(id);
}

// ---- message boxes

struct TBoxSearch {
  HWND Box = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM lParam) {
  wchar_t name[16] = L"";
  GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  reinterpret_cast<TBoxSearch*>(lParam)->Box = window;
  return FALSE;
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = L"";
  GetWindowTextW(window, text, 512);
  return text;
}

// Looks for the UI thread's message box until `done`; reads it and presses OK.
TShownMessage AnswerMessageBox(DWORD uiThread, const std::atomic<bool>& done) {
  TShownMessage shown;
  for (int wait = 0; wait < 1000; ++wait) {
    const bool last = done;
    TBoxSearch search;
    EnumThreadWindows(uiThread, FindBox, reinterpret_cast<LPARAM>(&search));
    if (search.Box) {
      shown = {true, TextOf(search.Box), TextOf(GetDlgItem(search.Box, 0xFFFF))};
      PostMessageW(search.Box, WM_COMMAND, IDOK, 0);
      return shown;
    }
    if (last) break;
    Sleep(10);
  }
  return shown;
}

bool SetClipboard(UINT format, const void* data, size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return false;
  memcpy(GlobalLock(memory), data, size);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) return GlobalFree(memory), false;
  EmptyClipboard();
  const bool set = SetClipboardData(format, memory) != nullptr;
  if (!set) GlobalFree(memory);
  CloseClipboard();
  return set;
}

void PutBigEndian(std::string& out, int32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char(uint32_t(value) >> shift & 0xFF);
}

}  // namespace

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

std::vector<COLORREF> Pixels(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  std::vector<COLORREF> pixels;
  HDC dc = GetDC(window);
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return pixels;
}

void Repaint(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
}

HWND TextView(HWND decision) { return FindWindowExW(decision, nullptr, L"Edit", nullptr); }
HWND OptionsButton(HWND decision) { return FindWindowExW(decision, nullptr, L"knop", nullptr); }

std::string ViewText(HWND view) {
  std::string text(size_t(GetWindowTextLengthA(view)) + 1, '\0');
  text.resize(size_t(GetWindowTextA(view, &text[0], int(text.size()))));
  return text;
}

std::wstring ViewTextWide(HWND view) {
  std::wstring text(size_t(GetWindowTextLengthW(view)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(view, &text[0], int(text.size()))));
  return text;
}

std::pair<DWORD, DWORD> Selection(HWND view) {
  DWORD start = 0, end = 0;
  SendMessageW(view, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

std::pair<DWORD, DWORD> EntryRange(const std::string& text, size_t index) {
  const thody entries = ReadGameText(text + '\0');
  if (index >= entries.size()) return {~0u, ~0u};
  return {DWORD(entries[index].StartPos - 1), DWORD(entries[index].EndPos - 1)};
}

int OpenDecisionWindows() {
  int open = 0;
  for (const THostPluginWindow& record : Host().Variables.PluginWindowList)
    open += TextOf(record.Window) == DecisionTitle;
  return open;
}

void ExpectRows(HWND decision, const std::vector<Row>& rows) {
  const TStrip s = StripOf(decision);
  for (size_t i = 0; i < rows.size(); ++i) {
    const TLook look = LookOf(rows[i]);
    const int top = s.RowTop(int(i));
    EXPECT_EQ(PixelAt(decision, s.Side + 2, top + 1), look.Fill) << "fill of row " << i;
    EXPECT_EQ(PixelAt(decision, s.Width - s.Gap - 2, top + s.Row - 2), look.Fill) << "fill of row " << i;
    EXPECT_TRUE(RowHasInk(decision, s, int(i), look.Ink)) << "caption of row " << i;
    EXPECT_EQ(PixelAt(decision, s.Side + 2, top + s.Row - 1), FrameLine) << "separator under row " << i;
  }
}

int HighlightedRow(HWND decision) {
  const TStrip s = StripOf(decision);
  for (int i = 0; i < 6; ++i)
    if (PixelAt(decision, s.Side + 2, s.RowTop(i) + 1) == Host().Variables.HighlightColor) return i;
  return -1;
}

POINT RowMiddle(HWND decision, int row) {
  const TStrip s = StripOf(decision);
  return {s.Width / 2, s.RowTop(row) + s.Row / 2};
}

void ExpectContentsFit(HWND decision) {
  Repaint(decision);
  const TStrip s = StripOf(decision);
  RECT view = WindowRect(TextView(decision)), button = WindowRect(OptionsButton(decision));
  MapWindowPoints(nullptr, decision, reinterpret_cast<POINT*>(&view), 2);
  MapWindowPoints(nullptr, decision, reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(view.left, s.Side + 1);
  EXPECT_EQ(view.top, s.Top + 1);
  EXPECT_EQ(view.right - view.left, s.Width - 2 * s.Side - 2);
  EXPECT_EQ(view.bottom, s.RowTop(0) - 1) << "the view ends above the frame line over the strip";
  EXPECT_EQ(button.left, s.Width - 46);
  EXPECT_EQ(button.top, 5);
  EXPECT_EQ(PixelAt(decision, s.Side + 2, s.Height - s.Bottom - 1), FrameLine) << "the last separator";
  EXPECT_EQ(PixelAt(decision, s.Side + 2, s.RowTop(0) - 1), FrameLine) << "the frame line over the strip";
}

std::string MovetextOf(const std::string& pgn) {
  std::string movetext;
  size_t at = 0;
  while (at < pgn.size()) {
    size_t end = pgn.find('\n', at);
    if (end == std::string::npos) end = pgn.size();
    const std::string line = pgn.substr(at, end - at);
    if (!line.empty() && line[0] != '[') movetext += (movetext.empty() ? "" : " ") + line;
    at = end + 1;
  }
  while (!movetext.empty() && (movetext.back() == ' ' || movetext.back() == '*')) movetext.pop_back();
  return movetext;
}

std::string WalkWithoutWindow(const std::string& text) {
  const TCommentPolicy ask = cpAsk;
  TNoView noWindow;
  hostsim::ResetSimGame();
  TInsertion walk(CoreEntries(), noWindow, ask, DecodeGameText(text, TTextEncoding::Guess) + '\0');
  walk.Start();
  walk.RunToEnd();
  const std::string pgn = hostsim::SimGamePgn();
  hostsim::ResetSimGame();
  return pgn;
}

std::string ExampleText(const std::string& name) {
  return ReadBytes(ExeFolder() + L"examples\\" + std::wstring(name.begin(), name.end()));
}

void PutNothing() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

void PutNonText() {
  const char bytes[] = "not for the clipboard's text";
  SetClipboard(RegisterClipboardFormatW(L"copy_game test bytes"), bytes, sizeof bytes);
}

void PutTooLarge() {
  std::string text((size_t(32) << 20) + 1, 'a');
  SetClipboard(CF_TEXT, text.c_str(), text.size() + 1);
}

void PutOverviewGame() { PutTextOnClipboard("1.e4 e5 2.Nf3 {good} Nc6 1-0"); }

void PutUnicodeText(const std::wstring& text) {
  SetClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

std::string SettingsBytes(int32_t left, int32_t top, int32_t width, int32_t height, TCommentPolicy policy) {
  std::string bytes;
  for (int32_t value : {left, top, width, height}) PutBigEndian(bytes, value);
  bytes += char(policy);
  return bytes;
}

// ---- the fixture

void TDecisionFixture::SetUp() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  profile_ = std::wstring(temp) + L"cg_decision_" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(profile_.c_str(), nullptr);
  SetEnvironmentVariableW(L"USERPROFILE", profile_.c_str());
  DeleteFileW(SettingsPath().c_str());

  Host() = THostState{};
  hostsim::ResetSimGame();
  ShowWindow(CreateMainWindow(GetModuleHandleW(nullptr)), SW_SHOW);
  StartPlugin(false);
  Pump();
}

void TDecisionFixture::TearDown() {
  if (running_) StopPlugin();
  UnloadPluginNow();
  while (Host().Variables.PluginWindowList.Length() > 0) DestroyWindow(Host().Variables.PluginWindowList[0].Window);
  DestroyWindow(Host().MainWindow);
  Pump();
  DeleteFileW(SettingsPath().c_str());
  DeleteFileW((profile_ + L"\\rudidevavuz\\copy_game.dat").c_str());
  RemoveDirectoryW((profile_ + L"\\rudidevavuz").c_str());
  RemoveDirectoryW(profile_.c_str());
}

void TDecisionFixture::StartPlugin(bool withMissing) {
  std::wstring error;
  plugin_ = LoadPlugin(ExeFolder() + L"copy_game.dll", error);
  ASSERT_NE(plugin_.Module, nullptr) << std::string(error.begin(), error.end());
  plugin_.Start(withMissing ? LookupWithout : HostLookup);
  running_ = true;
}

void TDecisionFixture::StopPlugin() {
  plugin_.Stop();
  running_ = false;
  Pump();
}

void TDecisionFixture::UnloadPluginNow() { UnloadPlugin(plugin_); }

void TDecisionFixture::RestartWithout(int32_t entry, int32_t style, int32_t state) {
  if (running_) StopPlugin();
  UnloadPluginNow();
  MissingEntry = entry;
  MissingStyle = style;
  MissingState = state;
  StartPlugin(true);
}

HWND TDecisionFixture::Open(const std::string& text) {
  PutTextOnClipboard(text);
  return OpenFromClipboard();
}

HWND TDecisionFixture::OpenFromClipboard() {
  PickMenu();
  HWND window = FindWindowW(nullptr, DecisionTitle);
  return window && IsWindowVisible(window) ? window : nullptr;
}

void TDecisionFixture::PickMenu() {
  if (Host().Commands.empty()) return;
  SendMessageW(Host().MainWindow, WM_COMMAND, WPARAM(Host().Commands.back().Id), 0);
  Pump();
}

TShownMessage TDecisionFixture::PickMenuAnsweringMessageBox() {
  std::atomic<bool> done{false};
  TShownMessage shown;
  std::thread watcher([&shown, &done, ui = GetCurrentThreadId()] { shown = AnswerMessageBox(ui, done); });
  PickMenu();
  done = true;
  watcher.join();
  return shown;
}

void TDecisionFixture::Key(int virtualKey) {
  PostKey(virtualKey, ForegroundFramedWindow());
  Pump();
}

void TDecisionFixture::Mouse(HWND window, POINT client, TMouseAction action) {
  ClientToScreen(window, &client);
  PostMouse(client, action);
  Pump();
}

void TDecisionFixture::Click(HWND window, POINT client) {
  for (TMouseAction action : {TMouseAction::Move, TMouseAction::Press, TMouseAction::Release})
    Mouse(window, client, action);
}

void TDecisionFixture::Drag(HWND window, POINT from, POINT to) {
  POINT screen[3] = {from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to};
  for (POINT& p : screen) ClientToScreen(window, &p);
  const struct {
    int Point;
    TMouseAction Action;
  } steps[] = {{0, TMouseAction::Move},
               {0, TMouseAction::Press},
               {1, TMouseAction::Move},
               {2, TMouseAction::Move},
               {2, TMouseAction::Release}};
  for (const auto& step : steps) {
    PostMouse(screen[step.Point], step.Action);
    Pump();
  }
}

int TDecisionFixture::EnterUntilClosed(HWND window) {
  int pressed = 0;
  for (; IsWindow(window) && pressed < 5000; ++pressed) {
    PostKey(VK_RETURN, window);
    Pump(1);
  }
  return pressed;
}

void TDecisionFixture::GoToPly(HWND decision, int ply) {
  SetActiveWindow(Host().MainWindow);
  Pump();
  hostsim::Place place{};
  ASSERT_TRUE(hostsim::MainLinePlace(hostsim::SimGame(), ply, place));
  hostsim::SimGame().SetPlace(place);
  RefreshMainWindow();
  SetActiveWindow(decision);
  Pump();
}

std::string TDecisionFixture::SettingsFile() const { return ReadBytes(SettingsPath()); }

void TDecisionFixture::WriteSettingsFile(const std::string& bytes) const {
  FILE* out = _wfopen(SettingsPath().c_str(), L"wb");
  ASSERT_NE(out, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), out);
  fclose(out);
}
