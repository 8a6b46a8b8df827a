#include "reader_invariants.h"

#include <cstdlib>
#include <sstream>

#include "reader/read_game_text.h"

namespace {

bool IsBlank(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '\xA0'; }

// A result's text with its dash, any of hyphen, en dash and em dash, made a hyphen.
std::string WithHyphen(std::string text) {
  for (char& c : text) {
    if (c == '\x96' || c == '\x97') c = '-';
  }
  return text;
}

bool IsPromotionPiece(uint8_t code) { return (code >= 2 && code <= 5) || (code >= 8 && code <= 11); }

bool InColourOfSide(uint8_t code, uint8_t side) { return (code >= 7) == (side == sdBlack); }

// The alternative an entry carries is what the same text reads as with the letter that may
// mean either written as the other: "B" for a lowercase Cyrillic "с" (the bishop), "c" for a
// Latin "C" (the c-pawn), "k" for a Latin "K" (the king); the first such letter of the text,
// as a move number holds none.
std::string CheckAlternativeReading(const std::string& GameText, const thod& m) {
  std::string text = EntryText(GameText, m);
  size_t letter = std::string::npos;
  char replacement = 0;
  if (m.AltPiece == PieceOfSide(pcWhiteBishop, m.Side) && IsPawn(m.Piece)) {
    letter = text.find_first_of("\xD1\xF1");
    if (letter != std::string::npos && text[letter] != '\xF1')
      return "bishop alternative without a lowercase Cyrillic c";
    replacement = 'B';
  } else if (m.AltPiece == PieceOfSide(pcWhitePawn, m.Side) && m.Piece == PieceOfSide(pcWhiteBishop, m.Side)) {
    letter = text.find('C');
    replacement = 'c';
  } else if (m.AltPiece == PieceOfSide(pcWhiteKing, m.Side) && m.Piece == PieceOfSide(pcWhiteKnight, m.Side)) {
    letter = text.find('K');
    replacement = 'k';
  } else {
    return "alternative is no bishop for a pawn, pawn for a bishop or king for a knight";
  }
  if (letter == std::string::npos) return "alternative without the letter it reads otherwise";
  text[letter] = replacement;
  const thody reread = ReadGameText(text + '\0');
  if (reread.size() != 1 || reread[0].Kind != rkMove) return "alternative does not read as a move";
  thod expected = m;
  expected.Piece = m.AltPiece;
  expected.FromFile = m.AltFromFile;
  const thod& other = reread[0];
  const bool same =
      other.Piece == expected.Piece && other.FromFile == expected.FromFile && other.FromRank == expected.FromRank &&
      other.ToFile == expected.ToFile && other.ToRank == expected.ToRank && other.Capture == expected.Capture &&
      other.Check == expected.Check && other.Mate == expected.Mate && other.Promotion == expected.Promotion &&
      other.Nag == expected.Nag && other.Side == expected.Side && other.MoveNo == expected.MoveNo;
  return same ? "" : "alternative differs from the other reading";
}

std::string CheckMoveFields(const std::string& GameText, const thod& m) {
  const bool shortPawnCapture = m.ToRank == 0 && IsPawn(m.Piece) && m.FromFile && !m.FromRank &&
                                std::abs(m.FromFile - m.ToFile) == 1 && !m.Promotion;
  if (m.ToFile < 1 || m.ToFile > 8 || (!shortPawnCapture && (m.ToRank < 1 || m.ToRank > 8))) {
    return "destination out of range";
  }
  if (m.FromFile > 8 || m.FromRank > 8) return "from-square out of range";
  if (m.Piece < 1 || m.Piece > 12) return "piece out of range";
  if (m.Side > sdBlack) return "side out of range";
  if (!InColourOfSide(m.Piece, m.Side)) return "piece colour differs from side";
  if (m.MoveNo < 0) return "negative move number";
  if (m.Promotion != 0) {
    if (!IsPromotionPiece(m.Promotion)) return "promotion is no knight, bishop, rook or queen";
    if (!IsPawn(m.Piece) || (m.ToRank != 1 && m.ToRank != 8)) return "promotion without pawn to last rank";
    if (!InColourOfSide(m.Promotion, m.Side)) return "promotion colour differs from side";
  }
  if (m.Nag > 6) return "nag out of range";
  if (m.Check && m.Mate) return "check and mate together";
  if (m.EqualMark && (m.Check || m.Mate)) return "equal mark with check or mate";
  if (m.Capture > 1 || m.Check > 1 || m.Mate > 1 || m.EqualMark > 1) return "flag beyond 1";
  if (m.AltPiece != 0) {
    if (IsPawn(m.Piece) && (m.FromFile != 3 || std::abs(m.ToFile - 3) > 1))
      return "bishop alternative to no c-pawn move";
    return CheckAlternativeReading(GameText, m);
  }
  if (m.AltFromFile != 0) return "alternative from-file without an alternative";
  return "";
}

std::string CheckText(const std::string& GameText, const thod& m) {
  if (m.Kind == rkComment) return "";
  const std::string text = EntryText(GameText, m);
  if (text.empty()) return "move or result with no text";
  if (size_t(m.EndPos) <= GameText.size() && IsBlank(GameText[size_t(m.EndPos) - 1])) {
    return "blanks left after the range";
  }
  const std::string result = WithHyphen(text);
  if (m.Kind == rkResult && result != "1-0" && result != "0-1" && result != "1/2-1/2") {
    return "result text is no result";
  }
  return "";
}

std::string CheckEntry(const std::string& GameText, const thody& Moves, size_t i) {
  const thod& m = Moves[i];
  const int32_t expectedStart = i == 0 ? 1 : Moves[i - 1].EndPos;
  if (m.StartPos != expectedStart) return "ranges do not tile the text";
  if (m.EndPos <= m.StartPos) return "empty range";
  if (size_t(m.EndPos) > GameText.size() + 1) return "range past the end of the text";
  if (m.Kind > rkResult) return "kind out of range";
  if (m.Kind == rkComment && i > 0 && Moves[i - 1].Kind == rkComment) return "adjacent comments";
  const std::string text = CheckText(GameText, m);
  if (!text.empty() || m.Kind != rkMove) return text;
  return CheckMoveFields(GameText, m);
}

}  // namespace

std::string CheckReaderInvariants(const std::string& GameText, const thody& Moves, int32_t CurMove, int32_t pos) {
  const int32_t end = int32_t(GameText.size()) + 1;
  if (GameText.empty()) return Moves.empty() ? "" : "entries from an empty text";
  if (Moves.empty()) return "no entries";
  if (CurMove != int32_t(Moves.size())) return "CurMove differs from the number of entries";
  if (pos != end) return "pos not left after the text";
  for (size_t i = 0; i < Moves.size(); ++i) {
    const std::string problem = CheckEntry(GameText, Moves, i);
    if (!problem.empty()) {
      std::ostringstream out;
      out << "entry " << i << " (" << Moves[i].StartPos << "-" << Moves[i].EndPos << "): " << problem;
      return out.str();
    }
  }
  if (Moves.back().EndPos != end) return "last entry does not end the text";
  return "";
}
