#include "hostsim/win32/script_runner_win.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "hostsim/core/notation_places.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/framed_window_win.h"
#include "hostsim/win32/host_files_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/input_win.h"
#include "hostsim/win32/main_window_win.h"
#include "hostsim/win32/screenshot_win.h"

namespace {

using hostsim::TScriptStep;
using hostsim::TStepKind;

enum class TOutcome { Done, Pending, Failed };
// One thing a step does; Failed leaves its reason in Runner.Error.
using TAction = std::function<TOutcome()>;

const DWORD StepTimeout = 5000;
const DWORD EnterUntilClosedTimeout = 20000;

struct TRunner {
  std::vector<TScriptStep> Steps;
  size_t Step = 0;
  std::vector<TAction> Actions;
  size_t Action = 0;
  DWORD Deadline = 0;
  DWORD Timeout = StepTimeout;
  std::string Error;
  bool KeepGoing = false;
  bool Busy = false;
  UINT_PTR Timer = 0;
} Runner;

TOutcome Fail(const std::string& why) {
  Runner.Error = why;
  return TOutcome::Failed;
}

TOutcome Immediately(bool ok, const std::string& why) { return ok ? TOutcome::Done : Fail(why); }

// ---- pointer steps: the points are fixed when the step begins, in the
// plug-in window then in front

struct TPointerPlan {
  std::vector<POINT> Screen;
};

// Where a real pointer would stop: on the screen.
POINT OnScreen(POINT p) {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  p.x = std::clamp<LONG>(p.x, left, left + std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1) - 1);
  p.y = std::clamp<LONG>(p.y, top, top + std::max(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1) - 1);
  return p;
}

// The first point, where the button goes down, is in the window; a drag may
// go on anywhere from there.
TAction Resolve(const std::vector<POINT>& client, std::shared_ptr<TPointerPlan> plan) {
  return [client, plan] {
    HWND window = ForegroundFramedWindow();
    if (!window) return Fail("no plug-in window is open");
    RECT r;
    GetClientRect(window, &r);
    const POINT first = client.front();
    if (!PtInRect(&r, first))
      return Fail("point " + std::to_string(first.x) + "," + std::to_string(first.y) +
                  " is outside the plug-in window (" + std::to_string(r.right) + " x " + std::to_string(r.bottom) +
                  ")");
    for (POINT p : client) {
      ClientToScreen(window, &p);
      plan->Screen.push_back(OnScreen(p));
    }
    return TOutcome::Done;
  };
}

TAction Mouse(std::shared_ptr<TPointerPlan> plan, size_t point, TMouseAction action) {
  return [plan, point, action] {
    PostMouse(plan->Screen[point], action);
    return TOutcome::Done;
  };
}

std::vector<TAction> ClickActions(const std::vector<int32_t>& n) {
  auto plan = std::make_shared<TPointerPlan>();
  return {Resolve({{n[0], n[1]}}, plan), Mouse(plan, 0, TMouseAction::Move), Mouse(plan, 0, TMouseAction::Press),
          Mouse(plan, 0, TMouseAction::Release)};
}

std::vector<TAction> DragActions(const std::vector<int32_t>& n) {
  auto plan = std::make_shared<TPointerPlan>();
  POINT from{n[0], n[1]}, to{n[2], n[3]};
  POINT middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  return {Resolve({from, middle, to}, plan),   Mouse(plan, 0, TMouseAction::Move),
          Mouse(plan, 0, TMouseAction::Press), Mouse(plan, 1, TMouseAction::Move),
          Mouse(plan, 2, TMouseAction::Move),  Mouse(plan, 2, TMouseAction::Release)};
}

// ---- the other steps

TOutcome PickMenu() {
  const THostState& host = Host();
  if (host.Commands.empty()) return Fail("the plug-in registered no command");
  PostMessageW(host.MainWindow, WM_COMMAND, static_cast<WPARAM>(host.Commands.front().Id), 0);
  return TOutcome::Done;
}

// Posted: the menu's own loop runs in the host's message loop, where the
// script's next steps (keys, screenshots) still come.
TOutcome EnterMenuBar() {
  PostMessageW(Host().MainWindow, WM_SYSCOMMAND, SC_KEYMENU, 0);
  return TOutcome::Done;
}

TOutcome PressKey(const std::string& name) {
  return Immediately(PostKey(hostsim::KeyCode(name), ForegroundFramedWindow()), "no window takes the key");
}

// Enter goes to the window in front when the step begins, until that one has closed.
TAction EnterUntilClosed() {
  auto target = std::make_shared<HWND>(nullptr);
  return [target] {
    if (!*target) *target = ForegroundFramedWindow();
    if (!*target) return Fail("no plug-in window is open");
    if (!IsWindow(*target)) return TOutcome::Done;
    PostKey(hostsim::KeyCode("Enter"), *target);
    return TOutcome::Pending;
  };
}

TOutcome WaitForTitle(const std::wstring& title) {
  HWND window = FindWindowW(nullptr, title.c_str());
  return window && IsWindowVisible(window) ? TOutcome::Done : TOutcome::Pending;
}

TOutcome Shot(HWND window, const std::string& file) {
  if (!window) return Fail("no plug-in window is open");
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  return Immediately(SaveWindowBitmap(window, Utf8ToWide(file)), "cannot write " + file);
}

TOutcome GoTo(const std::vector<int32_t>& n, bool sideLine) {
  hostsim::GameTree& game = hostsim::SimGame();
  hostsim::Place place{};
  bool found;
  if (sideLine) {
    std::vector<hostsim::TMoveSpan> spans;
    hostsim::WritePgnMovetext(game, &spans);
    found = hostsim::SideLinePlace(spans, n[0], n[1], place);
  } else {
    found = hostsim::MainLinePlace(game, n[0], place);
  }
  if (!found) return Fail("the game has no such move");
  game.SetPlace(place);
  RefreshMainWindow();
  return TOutcome::Done;
}

std::vector<TAction> Expand(const TScriptStep& step) {
  Runner.Timeout = StepTimeout;
  switch (step.Kind) {
    case TStepKind::Menu: return {PickMenu};
    case TStepKind::MenuBar: return {EnterMenuBar};
    case TStepKind::Key: return {[name = step.Text] { return PressKey(name); }};
    case TStepKind::EnterUntilClosed: Runner.Timeout = EnterUntilClosedTimeout; return {EnterUntilClosed()};
    case TStepKind::Click: return ClickActions(step.Numbers);
    case TStepKind::Drag: return DragActions(step.Numbers);
    case TStepKind::Wait: return {[title = Utf8ToWide(step.Text)] { return WaitForTitle(title); }};
    case TStepKind::Shot: return {[file = step.Text] { return Shot(ForegroundFramedWindow(), file); }};
    case TStepKind::ShotMain: return {[file = step.Text] { return Shot(Host().MainWindow, file); }};
    case TStepKind::ShotScreen: return {[file = step.Text] { return Shot(GetDesktopWindow(), file); }};
    case TStepKind::GoTo: return {[n = step.Numbers] { return GoTo(n, false); }};
    case TStepKind::GoToSide: return {[n = step.Numbers] { return GoTo(n, true); }};
  }
  return {};
}

void Finish(int status) {
  KillTimer(nullptr, Runner.Timer);
  Runner.Timer = 0;
  // A menu a key opened (F10) runs its own loop, which would hold the quit back.
  EndMenu();
  PostQuitMessage(status);
}

void BeginStep() {
  Runner.Actions = Expand(Runner.Steps[Runner.Step]);
  Runner.Action = 0;
  Runner.Deadline = GetTickCount() + Runner.Timeout;
}

void NextStep() {
  Runner.Actions.clear();
  ++Runner.Step;
}

// One action per tick: what it posted is handled before the next tick comes.
void Advance() {
  if (Runner.Step >= Runner.Steps.size()) return Finish(0);
  if (Runner.Actions.empty()) BeginStep();
  const TScriptStep& step = Runner.Steps[Runner.Step];
  TOutcome outcome = Runner.Actions[Runner.Action]();
  if (outcome == TOutcome::Pending && GetTickCount() > Runner.Deadline)
    outcome = Fail("still not done after " + std::to_string(Runner.Timeout / 1000) + " s");
  if (outcome == TOutcome::Failed) {
    Runner.Error = "step \"" + step.Source + "\": " + Runner.Error;
    if (!Runner.KeepGoing) return Finish(2);
    std::fputs(("hostsim: " + Runner.Error + "; skipped\n").c_str(), stderr);
    Runner.Error.clear();
    return NextStep();
  }
  if (outcome == TOutcome::Pending || ++Runner.Action < Runner.Actions.size()) return;
  NextStep();
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (Runner.Busy || !Runner.Timer) return;  // an action that runs a message loop
  Runner.Busy = true;
  Advance();
  Runner.Busy = false;
}

}  // namespace

void StartScript(const std::vector<TScriptStep>& steps, bool keepGoing) {
  Runner = TRunner{};
  Runner.Steps = steps;
  Runner.KeepGoing = keepGoing;
  Runner.Timer = SetTimer(nullptr, 0, 20, Tick);
}

const std::string& ScriptError() { return Runner.Error; }
