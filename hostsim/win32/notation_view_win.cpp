#include "hostsim/win32/notation_view_win.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "hostsim/core/notation_places.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/host_state_win.h"

namespace {

using namespace hostsim;

std::vector<TNotationMove> PaintedMoves;
uint64_t PaintedGeneration = 0;  // the game whose nodes PaintedMoves points at

// Comments are the host's 8-bit Windows-1251 text.
std::wstring Widen(const std::string& text) {
  int n = MultiByteToWideChar(1251, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(1251, 0, text.data(), int(text.size()), &wide[0], n);
  return wide;
}

SIZE Measure(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
  return size;
}

// A long game repeats its words: each is measured once per font.
class TWidthCache {
 public:
  SIZE Measure(HDC dc, const LOGFONTA& font, const std::wstring& text) {
    if (std::memcmp(&font, &font_, sizeof font) != 0) {
      sizes_.clear();
      font_ = font;
    }
    const auto found = sizes_.find(text);
    if (found != sizes_.end()) return found->second;
    return sizes_.emplace(text, ::Measure(dc, text)).first->second;
  }

 private:
  LOGFONTA font_{};
  std::unordered_map<std::wstring, SIZE> sizes_;
};

TWidthCache Widths;

void PaintPiece(HDC dc, const std::wstring& text, const RECT& r, bool current) {
  const THostVariables& v = Host().Variables;
  if (current) {
    HBRUSH brush = CreateSolidBrush(v.HighlightColor);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  SetTextColor(dc, current ? v.HighlightTextColor : RGB(0, 0, 0));
  TextOutW(dc, r.left, r.top, text.c_str(), int(text.size()));
}

}  // namespace

void PaintNotation(HDC dc, const RECT& box) {
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  HFONT font = CreateFontIndirectA(&Host().Variables.UiFont);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);

  const GameTree& game = SimGame();
  std::vector<TMoveSpan> spans;
  std::string text = WritePgnMovetext(game, &spans);
  const Node* current = &game.Current();
  const int margin = 6, space = Measure(dc, L" ").cx, lineHeight = Measure(dc, L"Ay").cy + 2;
  int x = box.left + margin, y = box.top + margin;
  PaintedMoves.clear();
  PaintedGeneration = SimGameGeneration();
  for (const TNotationPiece& piece : NotationPieces(text, spans)) {
    std::wstring wide = Widen(piece.Text);
    SIZE size = Widths.Measure(dc, Host().Variables.UiFont, wide);
    int left = x + (piece.SpaceBefore ? space : 0);
    if (left + size.cx > box.right - margin && x > box.left + margin) {
      left = box.left + margin;
      y += lineHeight;
      if (y >= box.bottom - margin) break;  // the rest is out of sight
    }
    RECT r{left, y, left + size.cx, y + size.cy};
    PaintPiece(dc, wide, r, piece.At && piece.At == current);
    if (piece.At) PaintedMoves.push_back({r, wide, piece.At});
    x = r.right;
  }
  SelectObject(dc, old);
  DeleteObject(font);
}

const std::vector<TNotationMove>& NotationMoves() { return PaintedMoves; }

const Node* NotationMoveAt(POINT p) {
  if (PaintedGeneration != SimGameGeneration()) return nullptr;  // a game opened since: its moves are not painted yet
  for (const TNotationMove& move : PaintedMoves)
    if (PtInRect(&move.Box, p)) return move.At;
  return nullptr;
}
