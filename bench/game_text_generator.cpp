#include "game_text_generator.h"

#include <array>
#include <random>

namespace {

enum class Style { English, Russian, CyrillicLayout, Figurine, Long };

struct Alphabet {
  std::array<const char*, 5> pieces;  // knight, bishop, rook, queen, king
  const char* files;                  // a..h as this style types them
  const char* capture;
};

// Windows-1251: К С Л Ф Кр; Cyrillic а, с, е stand in for the Latin files in the Russian layout.
const Alphabet kEnglish = {{"N", "B", "R", "Q", "K"}, "abcdefgh", "x"};
const Alphabet kRussian = {{"\xCA", "\xD1", "\xCB", "\xD4", "\xCA\xF0"}, "abcdefgh", ":"};
const Alphabet kLayout = {{"\xCA", "\xD1", "\xCB", "\xD4", "\xCA\xF0"},
                          "\xE0"
                          "b\xF1"
                          "d\xE5"
                          "fgh",
                          "\xF5"};
const Alphabet kFigurine = {{"\xA4", "\xA5", "\xA6", "\xA3", "\xA2"}, "abcdefgh", "x"};

const char* const kComments[] = {
    "{The main line.}",
    "{\xD1\xE8\xEB\xFC\xED\xE5\xE5 \xE1\xFB\xEB\xEE \xF1\xFB\xE3\xF0\xE0\xF2\xFC \xED\xE0 "
    "\xEA\xEE\xF0\xEE\xEB\xE5\xE2\xF1\xEA\xEE\xEC \xF4\xEB\xE0\xED\xE3\xE5.}",
    "{A typical plan: the knight goes to d5 and White keeps a small edge.}",
    "[%clk 0:01:02]",
    "{\xC1\xE5\xEB\xFB\xE5 \xF1\xF2\xEE\xFF\xF2 \xED\xE5\xEC\xED\xEE\xE3\xEE \xEB\xF3\xF7\xF8\xE5}",
    "{Only move}",
};
const char* const kNags[] = {"", "", "", "", "!", "?", "!?", "?!", "!!", "+", "#"};
const char* const kResults[] = {"1-0", "0-1", "1/2-1/2", "*"};

class Writer {
 public:
  explicit Writer(unsigned seed) : rng_(seed) {}

  void Game(std::string& out) {
    const Style style = Style(Pick(5));
    if (Pick(3) == 0) Headers(out);
    const int moves = 20 + Pick(60);
    for (int n = 1; n <= moves; ++n) {
      out += std::to_string(n);
      out += Pick(4) == 0 ? ". " : ".";
      Move(out, style);
      out += ' ';
      if (Pick(8) == 0) {
        out += kComments[Pick(6)];
        out += ' ';
      }
      if (Pick(12) == 0) Variation(out, style, n);
      Move(out, style);
      out += Pick(10) == 0 ? "\r\n" : " ";
    }
    out += kResults[Pick(4)];
    out += "\r\n\r\n";
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Headers(std::string& out) {
    out += "[Event \"Club championship\"]\r\n[Site \"\xCC\xEE\xF1\xEA\xE2\xE0\"]\r\n";
    out += "[Date \"2023.04." + std::to_string(10 + Pick(20)) + "\"]\r\n[Result \"*\"]\r\n\r\n";
  }

  void Square(std::string& out, const Alphabet& a) {
    const int f = Pick(8);
    out += a.files[f];
    out += char('1' + Pick(8));
  }

  void Move(std::string& out, Style style) {
    if (Pick(40) == 0) {
      out += Pick(2) ? "O-O" : "0-0-0";
      return;
    }
    if (style == Style::Long) {
      const bool piece = Pick(2);
      if (piece) out += kEnglish.pieces[size_t(Pick(5))];
      Square(out, kEnglish);
      out += Pick(5) == 0 ? "x" : "-";
      Square(out, kEnglish);
    } else {
      const Alphabet& a = style == Style::English          ? kEnglish
                          : style == Style::Russian        ? kRussian
                          : style == Style::CyrillicLayout ? kLayout
                                                           : kFigurine;
      if (Pick(3)) out += a.pieces[size_t(Pick(5))];
      if (Pick(6) == 0) out += a.capture;
      Square(out, a);
    }
    out += kNags[Pick(11)];
  }

  void Variation(std::string& out, Style style, int n) {
    out += "(" + std::to_string(n) + "...";
    for (int i = 0, len = 1 + Pick(6); i < len; ++i) {
      Move(out, style);
      out += ' ';
    }
    out += ") ";
  }

  std::mt19937 rng_;
};

}  // namespace

std::string RealisticGameText(size_t size) {
  std::string text;
  text.reserve(size + 4096);
  Writer writer(20240611u);
  while (text.size() < size) writer.Game(text);
  text.resize(size);
  text += '\0';
  return text;
}
