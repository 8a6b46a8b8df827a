#pragma once
// What one decision window keeps, from its creation to its destruction, for
// the window's own files.

#include <windows.h>

#include <string>

#include "host/counted_ref.h"
#include "host/host_values.h"
#include "decisionwnd/decision_layout.h"
#include "decisionwnd/decision_window_win.h"
#include "insertion/insertion.h"
#include "plugcommon/host_window_win.h"
#include "plugcommon/window_registry.h"

class TDecisionWindow final : public TDecisionView, public TWindowState {
 public:
  TDecisionWindow(const TDecisionContext& context, std::string gameText);
  ~TDecisionWindow() override;
  TDecisionWindow(const TDecisionWindow&) = delete;
  TDecisionWindow& operator=(const TDecisionWindow&) = delete;

  // The view the walk shows itself in.
  void SelectText(int32_t start, int32_t end) override;
  void RepaintChoices() override;
  void Beep() override;
  void Close() override;

  const THostApi& Api() const { return *Context.Api; }
  TWindowPlace& Place() const { return *Context.Place; }
  TDecisionLayout Layout() const;
  // The host's default handling of a message of this window.
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const;
  // The window's real place and size become the stored ones, unless it is minimised.
  void RememberPlace();

  TDecisionContext Context;
  HWND TextView = nullptr;  // null until the contents are built
  WNDPROC TextViewProc = nullptr;
  HFONT TextFont = nullptr;
  int32_t RowHeight = 0;
  TButInf OptionsButton;
  CountedRef PictureActive;
  CountedRef PictureInactive;
  bool Resizing = false;
  TDragAnchor Anchor;
  TInsertion Walk;
};

// One message's handling of a decision window: its state (null for a window
// that is not ours), kept alive until the handling returns, even when the
// window is destroyed inside it.
class TDecisionDispatch {
 public:
  explicit TDecisionDispatch(HWND window);
  TDecisionWindow* State() const { return static_cast<TDecisionWindow*>(dispatch_.State()); }

 private:
  TWindowRegistry::TDispatch dispatch_;
};

// A caption's size in the font selected into `dc` (decision_paint_win.cpp).
SIZE MeasureCaption(HDC dc, int32_t choice);

// Input (decision_input_win.cpp).
void DecisionKeyDown(TDecisionWindow& state, WPARAM key);
LRESULT DecisionMouse(TDecisionWindow& state, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ActivateDecisionWindow(TDecisionWindow& state, UINT message, WPARAM wParam, LPARAM lParam);
void CloseHiddenDecisionWindow(TDecisionWindow& state);

// The options button's click: the settings window over this one.
void HOSTCALL ShowDecisionSettings();
