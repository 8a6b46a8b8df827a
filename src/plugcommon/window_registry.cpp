#include "plugcommon/window_registry.h"

#include <utility>

TWindowRegistry::TDispatch::TDispatch(TWindowRegistry& registry, THostWnd window)
    : registry_(registry), window_(window), state_(nullptr) {
  if (TEntry* entry = registry_.Enter(window)) state_ = entry->State.get();
}

TWindowRegistry::TDispatch::~TDispatch() {
  if (state_) registry_.Leave(window_);
}

void TWindowRegistry::Await(std::unique_ptr<TWindowState> state) { awaited_ = std::move(state); }

void TWindowRegistry::BindAwaited(THostWnd window) {
  if (awaited_ && window && !entries_.count(window)) Bind(window);
  awaited_.reset();
}

TWindowRegistry::TEntry& TWindowRegistry::Bind(THostWnd window) {
  TEntry& entry = entries_[window];
  entry.State = std::move(awaited_);
  entry.State->Window = window;
  return entry;
}

TWindowRegistry::TEntry* TWindowRegistry::Enter(THostWnd window) {
  auto it = entries_.find(window);
  TEntry* entry = it != entries_.end() ? &it->second : nullptr;
  if (!entry && awaited_ && window) entry = &Bind(window);
  if (entry) ++entry->Depth;
  return entry;
}

void TWindowRegistry::Leave(THostWnd window) {
  auto it = entries_.find(window);
  if (it == entries_.end()) return;
  if (--it->second.Depth == 0 && it->second.Destroyed) entries_.erase(it);
}

void TWindowRegistry::Destroyed(THostWnd window) {
  auto it = entries_.find(window);
  if (it == entries_.end()) return;
  it->second.Destroyed = true;
  if (it->second.Depth == 0) entries_.erase(it);
}

TWindowState* TWindowRegistry::Find(THostWnd window) const {
  const auto it = entries_.find(window);
  return it == entries_.end() ? nullptr : it->second.State.get();
}

std::vector<THostWnd> TWindowRegistry::Windows() const {
  std::vector<THostWnd> windows;
  for (const auto& [window, entry] : entries_)
    if (!entry.Destroyed) windows.push_back(window);
  return windows;
}

void TWindowRegistry::Clear() {
  entries_.clear();
  awaited_.reset();
}
