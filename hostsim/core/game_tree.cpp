#include "hostsim/core/game_tree.h"

#include <vector>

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

const std::string NoComment;
const HostArray<int32_t> NoSideLines;

}  // namespace

SanText::SanText(const std::string& san) { san.copy(text_, sizeof text_ - 1); }

const std::string& Node::Comment() const { return Extras ? Extras->Comment : NoComment; }

std::string& Node::CommentToChange() {
  if (!Extras) Extras = std::make_unique<NodeExtras>();
  return Extras->Comment;
}

const HostArray<int32_t>& Node::SideLineIds() const { return Extras ? Extras->SideLineIds : NoSideLines; }

GameTree::GameTree(const Position& start) : start_(start), board_(start) {
  Node& root = nodes_.emplace_back();
  Line& main = lines_.emplace_back();
  main.Nodes.push_back(&root);
  root.InLine = &main;
  place_ = Place{&main, 0};
  boardAt_ = &root;
}

int32_t GameTree::Depth(const Node& n) { return n.InLine->StartDepth + n.Index; }

const Node* GameTree::Parent(const Node& n) const {
  return n.Index == 0 ? nullptr : n.InLine->Nodes[size_t(n.Index) - 1];
}

size_t GameTree::ContinuationCount(const Node& n) const {
  const size_t next = size_t(n.Index) + 1;
  if (next >= n.InLine->Nodes.size()) return 0;
  return 1 + size_t(n.InLine->Nodes[next]->SideLineIds().Length());
}

const Node* GameTree::Continuation(const Node& n, size_t k) const {
  const Node* main = n.InLine->Nodes[size_t(n.Index) + 1];
  if (k == 0) return main;
  const int32_t id = main->SideLineIds()[int32_t(k) - 1];
  return lines_[size_t(id - FirstSideLineId) + 1].Nodes[1];
}

// Plies from White's first move of a game that began at the start position.
int32_t GameTree::MoveNumberAt(const Node& n) const {
  const int32_t ply = 2 * (start_.Fullmove() - 1) + start_.SideToMove() + Depth(n);
  return ply / 2 + 1;
}

Colour GameTree::SideToMoveAt(const Node& n) const { return Colour((start_.SideToMove() + Depth(n)) % 2); }

const THostNode& GameTree::CurrentRecord() const {
  const Node& n = Current();
  record_.Piece = n.Piece;
  record_.SideLineIds = HostArray<int32_t>(n.SideLineIds().Data());  // lent, never freed here
  return record_;
}

void GameTree::Retreat(const Node*& at) const {
  board_.Unmake(at->LastMove, at->Before);
  at = Parent(*at);
}

// Unmakes up to where the two paths from the start meet, then makes the moves down to n.
const Position& GameTree::BoardAt(const Node& n) const {
  const Node* at = boardAt_;
  const Node* target = &n;
  path_.clear();
  while (Depth(*at) > Depth(*target)) Retreat(at);
  while (Depth(*target) > Depth(*at)) {
    path_.push_back(target);
    target = Parent(*target);
  }
  while (at != target) {
    Retreat(at);
    path_.push_back(target);
    target = Parent(*target);
  }
  Undo undo;
  for (auto next = path_.rbegin(); next != path_.rend(); ++next) board_.Make((*next)->LastMove, undo);
  boardAt_ = &n;
  return board_;
}

// The board moves on to the new node.
Node& GameTree::NewNode(const Position& before, const Move& m) {
  Node& n = nodes_.emplace_back();
  n.LastMove = m;
  n.San = SanText(ToSan(before, m));
  n.Piece = before.At(m.From);
  board_.Make(m, n.Before);
  boardAt_ = &n;
  return n;
}

int GameTree::AddMove(const Move& m, uint8_t nag) {
  Node& here = Current();
  for (size_t k = 0; k < ContinuationCount(here); ++k)
    if (Continuation(here, k)->LastMove == m) return int(k);
  const Position& before = CurrentBoard();
  Move legal = knownLegal_.Found;
  if ((knownLegal_.At != &here || legal != m) && !FindLegalMove(before, m, legal)) return -1;

  const int number = int(ContinuationCount(here));
  Node& n = NewNode(before, legal);
  n.Nag = nag;
  if (number == 0) {
    // Only the last node of a line has no continuation, so the line grows.
    n.InLine = here.InLine;
  } else {
    Line& side = lines_.emplace_back();
    side.Id = FirstSideLineId + int32_t(lines_.size()) - 2;
    side.StartDepth = Depth(here);
    side.Nodes.push_back(&here);
    n.InLine = &side;
    Node& main = *here.InLine->Nodes[size_t(here.Index) + 1];
    if (!main.Extras) main.Extras = std::make_unique<NodeExtras>();
    HostArray<int32_t>& ids = main.Extras->SideLineIds;
    ids.SetLength(number);
    ids[number - 1] = side.Id;
  }
  n.Index = int32_t(n.InLine->Nodes.size());
  n.InLine->Nodes.push_back(&n);
  return number;
}

bool GameTree::StepForward(int continuation) {
  const Node& here = Current();
  if (continuation < 0 || size_t(continuation) >= ContinuationCount(here)) return false;
  const Node* n = Continuation(here, size_t(continuation));
  place_ = Place{n->InLine, n->Index};
  return true;
}

bool GameTree::StepBack() {
  if (place_.Index > 0) {
    --place_.Index;
    return true;
  }
  if (!InSideLine()) return false;
  const Node& branch = Current();
  place_ = Place{branch.InLine, branch.Index};
  return true;
}

bool GameTree::GoToPly(int32_t ply) {
  if (ply < 0 || ply > LastPly()) return false;
  place_.Index = ply;
  return true;
}

}  // namespace hostsim
