#pragma once
// The state of each window the host creates for the plug-in. The host's
// create call carries no context, so the state made before the call is bound
// to the window on its first message. A destroyed window's state is freed
// once no message handling of that window is still on the stack: a window is
// often destroyed from inside its own handling (the walk closing it on Enter).

#include <map>
#include <memory>
#include <vector>

#include "host/host_records.h"

// What a window keeps; each window kind derives its own.
class TWindowState {
 public:
  virtual ~TWindowState() = default;
  THostWnd Window = nullptr;  // set when the state is bound
};

class TWindowRegistry {
 public:
  // One message's handling of a window: the window's state (null for a window
  // that is not ours), held alive until the handling returns.
  class TDispatch {
   public:
    TDispatch(TWindowRegistry& registry, THostWnd window);
    ~TDispatch();
    TDispatch(const TDispatch&) = delete;
    TDispatch& operator=(const TDispatch&) = delete;
    TWindowState* State() const { return state_; }

   private:
    TWindowRegistry& registry_;
    THostWnd window_;
    TWindowState* state_;
  };

  // The state the next unknown window is bound to, on its first message.
  void Await(std::unique_ptr<TWindowState> state);
  // After the host's create call: a state still awaiting a window is bound to
  // `window` (a host that sent no message yet), or dropped when there is none.
  void BindAwaited(THostWnd window);
  // At the window's last message: its state goes once no handling of it is left.
  void Destroyed(THostWnd window);
  // The state of a window, without binding or holding it.
  TWindowState* Find(THostWnd window) const;
  // The windows that have a state, in no particular order.
  std::vector<THostWnd> Windows() const;
  // Lets go of every state at once; only where no handling is on the stack.
  void Clear();

 private:
  struct TEntry {
    std::unique_ptr<TWindowState> State;
    int32_t Depth = 0;  // handlings of the window on the stack
    bool Destroyed = false;
  };
  TEntry& Bind(THostWnd window);
  TEntry* Enter(THostWnd window);
  void Leave(THostWnd window);

  std::map<THostWnd, TEntry> entries_;
  std::unique_ptr<TWindowState> awaited_;
};
