#pragma once
// Where the text's numbers and the game fell out of step: runs of moves
// proposed to be skipped because their numbers fit nowhere, moves whose
// written number was a slip, and the numbered move where they agree again.

#include <cstdint>
#include <vector>

struct TLostRun {
  int32_t From = 0;
  int32_t To = 0;
  // A single move whose number was a slip, placed where the moves around it count it.
  bool Recounted = false;
  // The numbered move where the text and the game agree again; -1 if none does.
  int32_t BackAt = -1;
};

enum class TStep : uint8_t { InStep, Recounted, Lost };

class TStepNotes {
 public:
  // Called once per move proposed against the clock; an entry seen before
  // (shown again after the player looked elsewhere) is not counted twice.
  void Note(int32_t entry, TStep step, bool numbered) {
    if (entry <= last_) return;
    last_ = entry;
    if (step == TStep::InStep) {
      if (numbered && open_) runs_.back().BackAt = entry;
      open_ = open_ && !numbered;
      return;
    }
    if (step == TStep::Lost && open_ && !runs_.back().Recounted) {
      runs_.back().To = entry;
      return;
    }
    runs_.push_back({entry, entry, step == TStep::Recounted, -1});
    open_ = true;
  }
  const std::vector<TLostRun>& Runs() const { return runs_; }

 private:
  std::vector<TLostRun> runs_;
  int32_t last_ = -1;
  bool open_ = false;
};
