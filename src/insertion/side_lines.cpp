#include "insertion/side_lines.h"

namespace {

// At a branching position: enters `line` if it is one of the side lines
// branching off here.
bool EnterAlternativeHere(const THostTree& host, int32_t line, TWayOut& way) {
  const int32_t ply = host.CurrentPly();
  host.StepForward(0);
  const int32_t index = host.IndexOfLine(line);
  const bool found = index < host.SideLineCount();
  host.GoToPly(ply);
  if (!found) return false;
  host.StepForward(index + 1);
  way.EnteredAlternative = true;
  return true;
}

template <class Arrived>
bool ClimbUntil(const THostTree& host, TWayOut& way, Arrived arrived) {
  while (host.InSideLine()) {
    const int32_t line = host.CurrentLineId();
    StepOutOfSideLine(host, way);
    if (arrived()) return true;
    // A host that does not move would keep us here for ever.
    if (host.CurrentLineId() == line) break;
  }
  StepBackAlong(host, way);
  return false;
}

}  // namespace

void StepOutOfSideLine(const THostTree& host, TWayOut& way) {
  TLeftLine left;
  left.Ply = host.CurrentPly();
  const int32_t line = host.CurrentLineId();
  host.GoToPly(0);
  host.StepBack();
  left.BranchPly = host.CurrentPly();
  host.StepForward(0);
  left.Index = host.IndexOfLine(line);
  host.GoToPly(left.BranchPly);
  way.Left.push_back(left);
}

void StepBackAlong(const THostTree& host, TWayOut& way) {
  if (way.EnteredAlternative) {
    host.GoToPly(0);
    host.StepBack();
  }
  for (auto left = way.Left.rbegin(); left != way.Left.rend(); ++left) {
    host.GoToPly(left->BranchPly);
    host.StepForward(left->Index + 1);
    host.GoToPly(left->Ply);
  }
  way = TWayOut{};
}

bool ClimbToLine(const THostTree& host, int32_t line, TWayOut& way) {
  return ClimbUntil(host, way, [&] { return host.CurrentLineId() == line || EnterAlternativeHere(host, line, way); });
}

bool ClimbToPlace(const THostTree& host, const THostPlace& place, TWayOut& way) {
  return ClimbUntil(host, way, [&] { return host.Place() == place; });
}
