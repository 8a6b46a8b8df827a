#include "hostsim/core/pgn_writer.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "hostsim/core/fen.h"
#include "hostsim/core/movegen.h"

namespace hostsim {
namespace {

constexpr size_t kExportLineWidth = 79;

// Lays pieces of text out in lines no wider than `width`, one space between
// pieces unless a piece is glued to the one before; a line break may take the
// place of any space or glue.
class LineLayout {
 public:
  explicit LineLayout(size_t width) : width_(width) {}

  void Put(std::string_view piece, bool glued) {
    if (lineStarted_) {
      const size_t gap = glued ? 0 : 1;
      if (out_.size() - lineStart_ + gap + piece.size() > width_) {
        out_ += '\n';
        lineStart_ = out_.size();
      } else if (gap) {
        out_ += ' ';
      }
    }
    out_ += piece;
    lineStarted_ = true;
  }

  std::string Take() { return std::move(out_); }
  size_t Size() const { return out_.size(); }

 private:
  size_t width_;
  std::string out_;
  size_t lineStart_ = 0;
  bool lineStarted_ = false;
};

// Walks the tree with an explicit stack of open lines, so that side lines
// nested however deep cost heap, not call stack.
class MovetextWriter {
 public:
  MovetextWriter(const GameTree& tree, LineLayout& layout, std::vector<TMoveSpan>* spans)
      : tree_(tree), layout_(layout), spans_(spans) {}

  void Write(const std::string& result) {
    const Node& root = tree_.Root();
    if (!root.Comment().empty()) PutComment(root.Comment());
    if (tree_.ContinuationCount(root) > 0) WriteLines(tree_.Continuation(root, 0));
    Put(result);
  }

 private:
  // A line being written: the move last written in it, which of the side
  // lines beside that move comes next, whether its next move carries a number.
  struct OpenLine {
    const Node* At;
    size_t NextSideLine;
    bool NumberNext;
  };

  void WriteLines(const Node* first) {
    std::vector<OpenLine> open;
    StartLine(*first, open);
    while (!open.empty()) {
      OpenLine& line = open.back();
      const Node& parent = *tree_.Parent(*line.At);
      // A side line's first move has its siblings written by the line it branches from.
      const bool branchesHere = tree_.Continuation(parent, 0) == line.At;
      if (branchesHere && line.NextSideLine < tree_.ContinuationCount(parent)) {
        line.NumberNext = true;
        Put("(");
        glueNext_ = true;
        StartLine(*tree_.Continuation(parent, line.NextSideLine++), open);
      } else if (tree_.ContinuationCount(*line.At) == 0) {
        open.pop_back();
        if (!open.empty()) layout_.Put(")", true);
      } else {
        line.At = tree_.Continuation(*line.At, 0);
        WriteMove(*line.At, line.NumberNext);
        line.NumberNext = false;
        line.NextSideLine = 1;
      }
    }
  }

  void StartLine(const Node& first, std::vector<OpenLine>& open) {
    WriteMove(first, true);
    open.push_back(OpenLine{&first, 1, false});
  }

  void WriteMove(const Node& n, bool numberBlack) {
    const Node& before = *tree_.Parent(n);
    const std::string number = std::to_string(tree_.MoveNumberAt(before));
    if (tree_.SideToMoveAt(before) == cWhite)
      Put(number + ".");
    else if (numberBlack)
      Put(number + "...");
    const std::string san = n.San;
    Put(san);
    if (spans_) spans_->push_back({layout_.Size() - san.size(), san.size(), &n});
    if (n.Nag) Put("$" + std::to_string(n.Nag));
    if (!n.Comment().empty()) PutComment(n.Comment());
  }

  // Word by word, so that a line may break at any of its spaces.
  void PutComment(const std::string& comment) {
    const std::string text = OnOneLine(comment);
    size_t start = 0;
    for (size_t space; (space = text.find(' ', start)) != std::string::npos; start = space + 1)
      Put(std::string_view(text).substr(start, space - start));
    Put(std::string_view(text).substr(start));
  }

  void Put(std::string_view piece) {
    layout_.Put(piece, glueNext_);
    glueNext_ = false;
  }

  const GameTree& tree_;
  LineLayout& layout_;
  std::vector<TMoveSpan>* spans_;
  bool glueNext_ = false;  // the piece after "(" follows it without a space
};

std::string Movetext(const GameTree& tree, size_t width, const std::string& result,
                     std::vector<TMoveSpan>* spans = nullptr) {
  LineLayout layout(width);
  MovetextWriter(tree, layout, spans).Write(result);
  return layout.Take();
}

std::string SetUpTags(const GameTree& tree) {
  const std::string fen = ToFen(tree.Start());
  if (fen == ToFen(Position::Initial())) return {};
  return "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n";
}

std::string TagLine(const std::string& name, const std::string& value) {
  std::string line = "[" + name + " \"";
  for (char c : value) {
    if (c == '\\' || c == '"') line += '\\';
    line += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  return line + "\"]\n";
}

const PgnTag* FindTag(const std::vector<PgnTag>& tags, const std::string& name) {
  const auto found = std::find_if(tags.begin(), tags.end(), [&name](const PgnTag& t) { return t.Name == name; });
  return found == tags.end() || found->Value.empty() ? nullptr : &*found;
}

const char* const kRoster[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};

bool IsWrittenFromTheTree(const std::string& name) {
  return name == "SetUp" || name == "FEN" ||
         std::find(std::begin(kRoster), std::end(kRoster), name) != std::end(kRoster);
}

}  // namespace

std::string OnOneLine(const std::string& comment) {
  std::string out;
  out.reserve(comment.size());
  for (size_t i = 0; i < comment.size(); ++i) {
    const char c = comment[i];
    if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') continue;
    out += c == '\r' || c == '\n' ? ' ' : c;
  }
  return out;
}

std::string WritePgnMovetext(const GameTree& tree, std::vector<TMoveSpan>* spans) {
  return Movetext(tree, std::numeric_limits<size_t>::max(), "*", spans);
}

std::string WritePgn(const GameTree& tree) {
  const std::string tags = SetUpTags(tree);
  return (tags.empty() ? tags : tags + "\n") + WritePgnMovetext(tree) + "\n";
}

std::string ResultOnTheBoard(const GameTree& tree) {
  const Position& end = tree.BoardAt(*tree.Root().InLine->Nodes.back());
  if (HasLegalMove(end)) return "*";
  if (!end.InCheck()) return "1/2-1/2";
  return end.SideToMove() == cWhite ? "0-1" : "1-0";
}

std::string WritePgnExport(const GameTree& tree, const std::vector<PgnTag>& tags) {
  const PgnTag* givenResult = FindTag(tags, "Result");
  const std::string result = givenResult ? givenResult->Value : ResultOnTheBoard(tree);
  std::string out;
  for (const std::string name : kRoster) {
    const PgnTag* given = FindTag(tags, name);
    const std::string unknown = name == "Date" ? "????.??.??" : "?";
    out += TagLine(name, name == "Result" ? result : given ? given->Value : unknown);
  }
  out += SetUpTags(tree);
  for (const PgnTag& tag : tags) {
    if (!IsWrittenFromTheTree(tag.Name)) out += TagLine(tag.Name, tag.Value);
  }
  return out + "\n" + Movetext(tree, kExportLineWidth, result) + "\n";
}

}  // namespace hostsim
