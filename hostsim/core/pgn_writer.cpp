#include "hostsim/core/pgn_writer.h"

#include "hostsim/core/fen.h"

namespace hostsim {
namespace {

class MovetextWriter {
 public:
  explicit MovetextWriter(std::vector<TMoveSpan>* spans) : spans_(spans) {}

  std::string Take() { return std::move(out_); }

  void Token(const std::string& t) {
    if (!out_.empty() && !glued_) out_ += ' ';
    glued_ = false;
    out_ += t;
  }

  // A line from its first move on, with the side lines branching off it.
  void WriteLine(const Node* n) {
    bool numberBlack = true;  // a line's first move, and a move after a side line, carry their number
    for (; n; n = n->Continuations.empty() ? nullptr : n->Continuations[0]) {
      WriteMove(*n, numberBlack);
      numberBlack = false;
      const Node& parent = *n->Parent;
      if (parent.Continuations[0] != n) continue;
      for (size_t k = 1; k < parent.Continuations.size(); ++k) {
        Token("(");
        glued_ = true;
        WriteLine(parent.Continuations[k]);
        out_ += ')';
        numberBlack = true;
      }
    }
  }

 private:
  void WriteMove(const Node& n, bool numberBlack) {
    const Position& before = n.Parent->Board;
    std::string number = std::to_string(before.Fullmove());
    if (before.SideToMove() == cWhite)
      Token(number + ".");
    else if (numberBlack)
      Token(number + "...");
    Token(n.San);
    if (spans_) spans_->push_back({out_.size() - n.San.size(), n.San.size(), &n});
    if (n.Nag) Token("$" + std::to_string(n.Nag));
    if (!n.Comment.empty()) Token(n.Comment);
  }

  std::string out_;
  bool glued_ = false;  // the next token follows without a space
  std::vector<TMoveSpan>* spans_;
};

}  // namespace

std::string WritePgnMovetext(const GameTree& tree, std::vector<TMoveSpan>* spans) {
  MovetextWriter w(spans);
  const Node& root = tree.Root();
  if (!root.Comment.empty()) w.Token(root.Comment);
  if (!root.Continuations.empty()) w.WriteLine(root.Continuations[0]);
  w.Token("*");
  return w.Take();
}

std::string WritePgn(const GameTree& tree) {
  std::string tags;
  std::string fen = ToFen(tree.Root().Board);
  if (fen != ToFen(Position::Initial())) tags = "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n";
  return tags + WritePgnMovetext(tree) + "\n";
}

}  // namespace hostsim
