#pragma once
// The game tree the stand-in host keeps. Each position's continuations are
// numbered 0 (main) and 1..n (side lines, in the order added). A line is a
// first move followed by main continuations; the main line starts at the
// initial position. The current place is a line and an index in it: index
// i >= 1 is the position after the line's i-th move, index 0 where the line
// starts (the initial position, or the branching position of a side line).
//
// Nodes hold no position: the tree keeps one board and moves it along the
// tree by making and unmaking the nodes' moves, so a node costs some forty
// bytes and a game of hundreds of thousands of moves stays small.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/host_records.h"
#include "hostsim/core/board.h"

namespace hostsim {

struct Line;

// A move's SAN, which never runs past seven characters ("Qa1xb2+", "exd8=Q#").
class SanText {
 public:
  SanText() = default;
  explicit SanText(const std::string& san);
  operator std::string() const { return text_; }  // NOLINT: read as the string it holds
  friend bool operator==(const SanText& a, const std::string& b) { return std::string(a) == b; }
  friend bool operator==(const std::string& a, const SanText& b) { return b == a; }

 private:
  char text_[8] = {};
};

// What few nodes have: a comment, or side lines beside them.
struct NodeExtras {
  NodeExtras() = default;
  NodeExtras(const NodeExtras&) = delete;
  NodeExtras& operator=(const NodeExtras&) = delete;
  ~NodeExtras() { SideLineIds.Free(); }

  std::string Comment;
  HostArray<int32_t> SideLineIds;  // entry k: the line of the continuation k + 1 beside this move
};

struct Node {
  Line* InLine = nullptr;  // the line in which this node has index >= 1 (main line for the start)
  int32_t Index = 0;
  Move LastMove;  // the move that led here; none at the initial position
  SanText San;    // of LastMove
  Undo Before{};  // what unmaking LastMove puts back
  uint8_t Nag = 0;
  uint8_t Piece = pcNone;  // that moved; none at the initial position
  std::unique_ptr<NodeExtras> Extras;

  // Held as given; at the initial position: the opening comment.
  const std::string& Comment() const;
  std::string& CommentToChange();
  const HostArray<int32_t>& SideLineIds() const;
};

constexpr int32_t FirstSideLineId = 1001;

struct Line {
  // 0 for the main line; side lines count up from FirstSideLineId in order of
  // creation, far from any continuation number, so that mixing the two shows.
  int32_t Id = 0;
  int32_t StartDepth = 0;    // moves from the initial position to Nodes[0]
  std::vector<Node*> Nodes;  // Nodes[0]: where the line starts
};

// A place in the tree, to come back to.
struct Place {
  Line* InLine;
  int32_t Index;
  bool operator==(const Place& o) const { return InLine == o.InLine && Index == o.Index; }
  bool operator!=(const Place& o) const { return !(*this == o); }
};

class GameTree {
 public:
  explicit GameTree(const Position& start = Position::Initial());
  GameTree(const GameTree&) = delete;
  GameTree& operator=(const GameTree&) = delete;

  // Adds a legal move at the current position (the current place stays):
  // the number of the continuation that holds it, the existing one if the move
  // is already there (then nothing changes), -1 if the move is not legal.
  int AddMove(const Move& m, uint8_t nag);
  bool StepForward(int continuation);
  // From index 0 of a side line to the branching position in its parent
  // line; elsewhere one index back. False at the start of the main line.
  bool StepBack();
  bool GoToPly(int32_t ply);
  void SetComment(std::string text) { Current().CommentToChange() = std::move(text); }

  bool InSideLine() const { return place_.InLine != &lines_.front(); }
  int32_t LastPly() const { return int32_t(place_.InLine->Nodes.size()) - 1; }
  int32_t CurrentPly() const { return place_.Index; }
  int32_t CurrentLineId() const { return place_.InLine->Id; }
  int32_t MoveNumber() const { return MoveNumberAt(Current()); }

  Node& Current() const { return *place_.InLine->Nodes[size_t(place_.Index)]; }
  // What HostCurrentNode hands out, valid until the next call.
  const THostNode& CurrentRecord() const;
  const Position& CurrentBoard() const { return BoardAt(Current()); }
  // The position at a node; the tree's one board moves there.
  const Position& BoardAt(const Node& n) const;
  const Position& Start() const { return start_; }
  // A move just found legal at the current position: adding it next need not test it again.
  void NoteLegal(const Move& m) { knownLegal_ = KnownLegal{&Current(), m}; }
  const Node& Root() const { return nodes_.front(); }
  Place CurrentPlace() const { return place_; }
  void SetPlace(Place p) { place_ = p; }

  // The tree's shape seen from a node: the move before it (none at the
  // start), the moves after it, and the position's numbers without a board.
  const Node* Parent(const Node& n) const;
  size_t ContinuationCount(const Node& n) const;
  const Node* Continuation(const Node& n, size_t k) const;
  int32_t MoveNumberAt(const Node& n) const;
  Colour SideToMoveAt(const Node& n) const;

 private:
  Node& NewNode(const Position& before, const Move& m);
  static int32_t Depth(const Node& n);
  void Retreat(const Node*& at) const;

  Position start_;
  std::deque<Node> nodes_;  // a deque keeps node addresses stable
  std::deque<Line> lines_;
  Place place_{};
  mutable Position board_;
  mutable const Node* boardAt_ = nullptr;
  mutable std::vector<const Node*> path_;  // BoardAt's moves to make, kept to spare allocations
  mutable THostNode record_{};
  struct KnownLegal {
    const Node* At = nullptr;
    Move Found;
  } knownLegal_;
};

}  // namespace hostsim
