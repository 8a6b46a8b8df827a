#include "hostsim/core/game_tree.h"

#include "hostsim/core/movegen.h"
#include "hostsim/core/san.h"

namespace hostsim {
namespace {

// The legal move with the caller's origin, destination and promotion, with
// the flags the caller may not know.
bool FindLegalMove(const Position& p, const Move& wanted, Move& legal) {
  if (!OnBoard(wanted.From)) return false;
  PieceMoveList moves;
  PieceMoves(p, wanted.From, moves);
  Position work = p;
  for (const Move& m : moves) {
    if (m != wanted || !IsLegal(work, m)) continue;
    legal = m;
    return true;
  }
  return false;
}

}  // namespace

SanText::SanText(const std::string& san) { san.copy(text_, sizeof text_ - 1); }

void ContinuationList::push_back(Node* n) {
  if (!main_) {
    main_ = n;
    return;
  }
  if (!others_) others_ = std::make_unique<std::vector<Node*>>();
  others_->push_back(n);
}

GameTree::GameTree(const Position& start) {
  Node& root = nodes_.emplace_back();
  root.Board = start;
  Line& main = lines_.emplace_back();
  main.Nodes.push_back(&root);
  root.InLine = &main;
  place_ = Place{&main, 0};
}

Node& GameTree::NewNode(Node& parent, const Position& before, const Move& m) {
  Node& n = nodes_.emplace_back();
  Position after = before;
  Undo undo;
  after.Make(m, undo);
  n.Board = after;
  n.LastMove = m;
  n.San = SanText(ToSan(before, m));
  n.Record.Piece = before.At(m.From);
  n.Parent = &parent;
  return n;
}

int GameTree::AddMove(const Move& m, uint8_t nag) {
  Node& here = Current();
  for (size_t k = 0; k < here.Continuations.size(); ++k)
    if (here.Continuations[k]->LastMove == m) return int(k);
  const Position& before = CurrentBoard();
  Move legal = knownLegal_.Found;
  if ((knownLegal_.At != &here || legal != m) && !FindLegalMove(before, m, legal)) return -1;

  Node& n = NewNode(here, before, legal);
  n.Nag = nag;
  int number = int(here.Continuations.size());
  here.Continuations.push_back(&n);
  if (number == 0) {
    // Only the last node of a line has no continuation, so the line grows.
    n.InLine = here.InLine;
  } else {
    Line& side = lines_.emplace_back();
    side.Id = FirstSideLineId + int32_t(lines_.size()) - 2;
    side.Nodes.push_back(&here);
    n.InLine = &side;
    HostArray<int32_t>& ids = here.Continuations[0]->Record.SideLineIds;
    ids.SetLength(number);
    ids[number - 1] = side.Id;
  }
  n.Index = int32_t(n.InLine->Nodes.size());
  n.InLine->Nodes.push_back(&n);
  return number;
}

const Position& GameTree::CurrentBoard() const {
  const Node& n = Current();
  if (unpackedNode_ != &n) {
    unpacked_ = n.Board;
    unpackedNode_ = &n;
  }
  return unpacked_;
}

bool GameTree::StepForward(int continuation) {
  const ContinuationList& next = Current().Continuations;
  if (continuation < 0 || size_t(continuation) >= next.size()) return false;
  Node* n = next[size_t(continuation)];
  place_ = Place{n->InLine, n->Index};
  return true;
}

bool GameTree::StepBack() {
  if (place_.Index > 0) {
    --place_.Index;
    return true;
  }
  if (!InSideLine()) return false;
  Node& branch = Current();
  place_ = Place{branch.InLine, branch.Index};
  return true;
}

bool GameTree::GoToPly(int32_t ply) {
  if (ply < 0 || ply > LastPly()) return false;
  place_.Index = ply;
  return true;
}

}  // namespace hostsim
