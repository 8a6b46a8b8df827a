#include "entry_print.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "reader/read_game_text.h"
#include "reader/text_decode.h"

namespace {

const char* KindName(uint8_t kind) {
  switch (kind) {
    case rkMove: return "move";
    case rkComment: return "comment";
    case rkResult: return "result";
    default: return "?";
  }
}

const char* SideName(uint8_t side) {
  switch (side) {
    case sdWhite: return "white";
    case sdBlack: return "black";
    default: return "-";
  }
}

// FEN-style letter: upper case White, lower case Black.
char PieceLetter(uint8_t piece) {
  static const char kLetters[] = "-PNBRQKpnbrqk";
  return piece <= 12 ? kLetters[piece] : '?';
}

std::string Square(uint8_t file, uint8_t rank) {
  std::string s;
  if (file) s += char('a' + file - 1);
  if (rank) s += char('0' + rank);
  return s.empty() ? "-" : s;
}

std::string Flags(const thod& m) {
  std::string s;
  if (m.Capture) s += 'x';
  if (m.Check) s += '+';
  if (m.Mate) s += '#';
  if (m.EqualMark) s += '=';
  return s.empty() ? "-" : s;
}

void AppendEscaped(std::string& out, const std::string& utf8, bool json) {
  for (char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char hex[8];
          std::snprintf(hex, sizeof hex, json ? "\\u%04x" : "\\x%02x", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
}

// The entry's text in UTF-8 with control characters escaped; `json` selects JSON escapes.
// Converted a piece at a time: a long comment is never held again whole.
struct Quoted {
  std::string_view Cp1251;
  bool Json;
};

std::ostream& operator<<(std::ostream& out, const Quoted& q) {
  constexpr size_t Piece = size_t(1) << 16;
  std::string escaped = "\"";
  for (size_t at = 0; at < q.Cp1251.size(); at += Piece) {
    AppendEscaped(escaped, Cp1251ToUtf8(q.Cp1251.substr(at, Piece)), q.Json);
    out << escaped;
    escaped.clear();
  }
  return out << escaped << '"';
}

}  // namespace

void PrintEntryLines(std::ostream& out, const std::string& GameText, const thody& Moves) {
  for (size_t i = 0; i < Moves.size(); ++i) {
    const thod& m = Moves[i];
    out << i << ' ' << KindName(m.Kind) << ' ' << m.StartPos << ' ' << m.EndPos;
    if (m.Kind == rkMove) {
      out << " no=" << m.MoveNo << " side=" << SideName(m.Side) << " piece=" << PieceLetter(m.Piece)
          << " from=" << Square(m.FromFile, m.FromRank) << " to=" << Square(m.ToFile, m.ToRank)
          << " promo=" << PieceLetter(m.Promotion) << " nag=" << int(m.Nag) << " flags=" << Flags(m)
          << " alt=" << PieceLetter(m.AltPiece);
    }
    out << ' ' << Quoted{EntryView(GameText, m), false} << '\n';
  }
}

void PrintEntriesJson(std::ostream& out, const std::string& GameText, const thody& Moves) {
  out << '[';
  for (size_t i = 0; i < Moves.size(); ++i) {
    const thod& m = Moves[i];
    out << (i ? ",\n " : "\n ") << "{\"Kind\":" << int(m.Kind) << ",\"Text\":" << Quoted{EntryView(GameText, m), true}
        << ",\"FromFile\":" << int(m.FromFile) << ",\"FromRank\":" << int(m.FromRank) << ",\"ToFile\":" << int(m.ToFile)
        << ",\"ToRank\":" << int(m.ToRank) << ",\"Piece\":" << int(m.Piece) << ",\"MoveNo\":" << m.MoveNo
        << ",\"Side\":" << int(m.Side) << ",\"Capture\":" << int(m.Capture) << ",\"Mate\":" << int(m.Mate)
        << ",\"Check\":" << int(m.Check) << ",\"EqualMark\":" << int(m.EqualMark)
        << ",\"Promotion\":" << int(m.Promotion) << ",\"Nag\":" << int(m.Nag) << ",\"AltPiece\":" << int(m.AltPiece)
        << ",\"StartPos\":" << m.StartPos << ",\"EndPos\":" << m.EndPos << '}';
  }
  out << "\n]\n";
}
