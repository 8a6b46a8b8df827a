#include "hostsim/core/san.h"

#include <cstring>

#include "hostsim/core/move_match.h"
#include "hostsim/core/movegen.h"

namespace hostsim {
namespace {

constexpr char TypeLetters[] = " PNBRQK";

PieceType TypeFromLetter(char c) {
  const char* at = c ? std::strchr(TypeLetters + 1, c) : nullptr;
  return at ? PieceType(at - TypeLetters) : ptNone;
}

std::string SquareName(int square) { return {char('a' + FileOf(square)), char('1' + RankOf(square))}; }

// The least of the origin that tells this move from other moves of the same
// kind of piece to the same square.
std::string Disambiguation(const Position& p, const Move& m) {
  MoveQuery sameKind;
  sameKind.Piece = p.At(m.From);
  sameKind.ToSquare = m.To;
  bool clash = false, sameFile = false, sameRank = false;
  for (const Move& other : FittingMoves(p, sameKind)) {
    if (other.From == m.From) continue;  // the mover itself
    clash = true;
    sameFile |= FileOf(other.From) == FileOf(m.From);
    sameRank |= RankOf(other.From) == RankOf(m.From);
  }
  if (!clash) return "";
  if (!sameFile) return std::string(1, char('a' + FileOf(m.From)));
  if (!sameRank) return std::string(1, char('1' + RankOf(m.From)));
  return SquareName(m.From);
}

std::string MoveBody(const Position& p, const Move& m) {
  if (m.Flags & mfCastling) return m.To > m.From ? "O-O" : "O-O-O";
  PieceType type = TypeOf(p.At(m.From));
  std::string s;
  if (type == ptPawn) {
    if (m.Flags & mfCapture) s += char('a' + FileOf(m.From));
  } else {
    s += TypeLetters[type];
    s += Disambiguation(p, m);
  }
  if (m.Flags & mfCapture) s += 'x';
  s += SquareName(m.To);
  if (m.Promotion) {
    s += '=';
    s += TypeLetters[TypeOf(m.Promotion)];
  }
  return s;
}

uint8_t NagFromMarks(const std::string& marks) {
  static const char* const Marks[] = {"!", "?", "!!", "??", "!?", "?!"};
  for (int i = 0; i < 6; ++i)
    if (marks == Marks[i]) return uint8_t(i + 1);
  return 0;
}

// Takes the trailing check signs and annotation marks off the text.
std::string StripSuffixes(std::string& s) {
  size_t end = s.find_last_not_of("+#!?");
  std::string tail = end == std::string::npos ? s : s.substr(end + 1);
  s.erase(end == std::string::npos ? 0 : end + 1);
  std::string marks;
  for (char c : tail)
    if (c == '!' || c == '?') marks += c;
  return marks;
}

bool IsFileChar(char c) { return c >= 'a' && c <= 'h'; }
bool IsRankChar(char c) { return c >= '1' && c <= '8'; }

// Fills the query from the text without the suffixes; false if it is not a move's form.
bool ParseMoveForm(const Position& p, std::string s, MoveQuery& q) {
  Colour us = p.SideToMove();
  if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
    int rank = us == cWhite ? 0 : 7;
    q.Piece = MakePiece(us, ptKing);
    q.FromFile = 4;
    q.FromRank = rank;
    q.ToSquare = Square(s.size() == 3 ? 6 : 2, rank);
    return true;
  }
  if (s.size() >= 2 && TypeFromLetter(s.back()) > ptPawn && TypeFromLetter(s.back()) < ptKing) {
    q.Promotion = MakePiece(us, TypeFromLetter(s.back()));
    s.pop_back();
    if (!s.empty() && s.back() == '=') s.pop_back();
  }
  if (s.size() < 2 || !IsFileChar(s[s.size() - 2]) || !IsRankChar(s.back())) return false;
  q.ToSquare = Square(s[s.size() - 2] - 'a', s.back() - '1');
  s.erase(s.size() - 2);
  if (!s.empty() && std::strchr("x:-", s.back())) s.pop_back();
  PieceType lettered = s.empty() ? ptNone : TypeFromLetter(s[0]);
  if (lettered != ptNone) s.erase(0, 1);
  PieceType type = lettered != ptNone ? lettered : ptPawn;
  q.Piece = MakePiece(us, type);
  if (!s.empty() && IsFileChar(s[0])) {
    q.FromFile = s[0] - 'a';
    s.erase(0, 1);
  }
  if (!s.empty() && IsRankChar(s[0])) {
    q.FromRank = s[0] - '1';
    s.erase(0, 1);
  }
  return s.empty();
}

}  // namespace

std::string ToSan(const Position& before, const Move& m) {
  std::string s = MoveBody(before, m);
  Position after = before;
  Undo undo;
  after.Make(m, undo);
  if (after.InCheck()) s += HasLegalMove(after) ? '+' : '#';
  return s;
}

SanResult ParseSan(const Position& p, const std::string& text) {
  SanResult result;
  std::string s = text;
  result.Nag = NagFromMarks(StripSuffixes(s));
  MoveQuery q;
  if (!ParseMoveForm(p, s, q)) return result;
  MatchResult match = MatchMove(p, q);
  result.Found = match.Found;
  result.Outcome = match.Outcome == MatchOutcome::Found     ? SanOutcome::Found
                   : match.Outcome == MatchOutcome::NoMatch ? SanOutcome::NoSuchMove
                                                            : SanOutcome::Ambiguous;
  return result;
}

}  // namespace hostsim
