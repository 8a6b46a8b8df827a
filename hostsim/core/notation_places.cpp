#include "hostsim/core/notation_places.h"

#include <algorithm>

namespace hostsim {

Place PlaceOf(const Node& node) { return Place{node.InLine, node.Index}; }

bool MainLinePlace(const GameTree& tree, int32_t ply, Place& place) {
  Line* main = tree.Root().InLine;
  if (ply < 0 || size_t(ply) >= main->Nodes.size()) return false;
  place = Place{main, ply};
  return true;
}

bool SideLinePlace(const std::vector<TMoveSpan>& spans, int32_t k, int32_t n, Place& place) {
  std::vector<Line*> seen;  // side lines in order of appearance
  for (const TMoveSpan& span : spans) {
    Line* line = span.At->InLine;
    if (line->Id != 0 && std::find(seen.begin(), seen.end(), line) == seen.end()) seen.push_back(line);
  }
  if (k < 1 || size_t(k) > seen.size()) return false;
  Line* line = seen[size_t(k - 1)];
  if (n < 1 || size_t(n) >= line->Nodes.size()) return false;
  place = Place{line, n};
  return true;
}

namespace {

void AddWords(const std::string& text, size_t from, size_t to, bool spaceBefore, std::vector<TNotationPiece>& pieces) {
  size_t i = from;
  while (i < to) {
    size_t start = text.find_first_not_of(' ', i);
    if (start == std::string::npos || start >= to) return;
    size_t end = std::min(text.find(' ', start), to);
    pieces.push_back({text.substr(start, end - start), spaceBefore || start > i, nullptr});
    spaceBefore = false;
    i = end;
  }
}

}  // namespace

std::vector<TNotationPiece> NotationPieces(const std::string& text, const std::vector<TMoveSpan>& spans) {
  std::vector<TNotationPiece> pieces;
  size_t done = 0;
  for (const TMoveSpan& span : spans) {
    AddWords(text, done, span.Offset, false, pieces);
    bool spaced = span.Offset > 0 && text[span.Offset - 1] == ' ';
    pieces.push_back({text.substr(span.Offset, span.Length), spaced, span.At});
    done = span.Offset + span.Length;
  }
  AddWords(text, done, text.size(), false, pieces);
  return pieces;
}

}  // namespace hostsim
