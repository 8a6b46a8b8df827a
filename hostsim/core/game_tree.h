#pragma once
// The game tree the stand-in host keeps. Each position's continuations are
// numbered 0 (main) and 1..n (side lines, in the order added). A line is a
// first move followed by main continuations; the main line starts at the
// initial position. The current place is a line and an index in it: index
// i >= 1 is the position after the line's i-th move, index 0 where the line
// starts (the initial position, or the branching position of a side line).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/host_records.h"
#include "hostsim/core/board.h"

namespace hostsim {

struct Line;
struct Node;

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

// The moves that continue from a position: the main one in place, side lines
// apart, as most positions have one continuation or none.
class ContinuationList {
 public:
  bool empty() const { return !main_; }
  size_t size() const { return main_ ? 1 + (others_ ? others_->size() : 0) : 0; }
  Node* operator[](size_t k) const { return k == 0 ? main_ : (*others_)[k - 1]; }
  void push_back(Node* n);

 private:
  Node* main_ = nullptr;
  std::unique_ptr<std::vector<Node*>> others_;
};

struct Node {
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() { Record.SideLineIds.Free(); }

  // Fields are ordered so that the small ones fill the gaps between the large.

  // What HostCurrentNode hands out; for continuation 0 its list holds the ids
  // of the side lines that are alternatives to this move.
  THostNode Record{};
  PackedPosition Board;   // the position after the move
  Move LastMove;          // the move that led here; none at the initial position
  int32_t Index = 0;
  SanText San;            // of LastMove
  uint8_t Nag = 0;
  std::string Comment;    // held as given; at the initial position: the opening comment
  Node* Parent = nullptr;
  ContinuationList Continuations;
  Line* InLine = nullptr;  // the line in which this node has index >= 1 (main line for the start)
};

constexpr int32_t FirstSideLineId = 1001;

struct Line {
  // 0 for the main line; side lines count up from FirstSideLineId in order of
  // creation, far from any continuation number, so that mixing the two shows.
  int32_t Id = 0;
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
  void SetComment(const std::string& text) { Current().Comment = text; }

  bool InSideLine() const { return place_.InLine != &lines_.front(); }
  int32_t LastPly() const { return int32_t(place_.InLine->Nodes.size()) - 1; }
  int32_t CurrentPly() const { return place_.Index; }
  int32_t CurrentLineId() const { return place_.InLine->Id; }
  int32_t MoveNumber() const { return Current().Board.Fullmove(); }

  Node& Current() const { return *place_.InLine->Nodes[size_t(place_.Index)]; }
  // The current node's position, unpacked once while the place stays.
  const Position& CurrentBoard() const;
  // A move just found legal at the current position: adding it next need not test it again.
  void NoteLegal(const Move& m) { knownLegal_ = KnownLegal{&Current(), m}; }
  const Node& Root() const { return nodes_.front(); }
  Place CurrentPlace() const { return place_; }
  void SetPlace(Place p) { place_ = p; }

 private:
  Node& NewNode(Node& parent, const Position& before, const Move& m);

  std::deque<Node> nodes_;  // a deque keeps node (and record) addresses stable
  std::deque<Line> lines_;
  Place place_{};
  mutable const Node* unpackedNode_ = nullptr;
  mutable Position unpacked_;
  struct KnownLegal {
    const Node* At = nullptr;
    Move Found;
  } knownLegal_;
};

}  // namespace hostsim
