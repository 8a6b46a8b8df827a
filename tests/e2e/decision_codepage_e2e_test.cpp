// The decision window on a system whose code page is not Windows-1251: a
// Russian game copied as Unicode text shows in the view as it was copied, and
// the walk's selection still falls on the entries. Run with a western locale.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "decision_e2e_support.h"
#include "hostsim/core/sim_game.h"

namespace {

using DecisionOnAWesternSystem = TDecisionFixture;

TEST_F(DecisionOnAWesternSystem, TheViewShowsTheCyrillicTextAndSelectsItsEntries) {
  ASSERT_NE(GetACP(), 1251u) << "meant for a code page without Cyrillic: run under LC_ALL=en_US.UTF-8";
  const std::wstring game = L"1.e4 e5 2.Кf3 {Белые развивают коня} Кc6 1-0";
  // The same text in Windows-1251, where each character is one byte.
  const std::string bytes =
      "1.e4 e5 2.\xCA"
      "f3 {\xC1\xE5\xEB\xFB\xE5 \xF0\xE0\xE7\xE2\xE8\xE2\xE0\xFE\xF2 "
      "\xEA\xEE\xED\xFF} \xCA"
      "c6 1-0";
  ASSERT_EQ(bytes.size(), game.size());
  PutUnicodeText(game);
  HWND w = OpenFromClipboard();
  ASSERT_NE(w, nullptr);
  HWND view = TextView(w);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ViewTextWide(view), game);
  Key(VK_RETURN);
  Key(VK_RETURN);
  EXPECT_EQ(Selection(view), EntryRange(bytes, 2));
  Key(VK_RETURN);
  EXPECT_EQ(Selection(view), EntryRange(bytes, 3));
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5 2. Nf3");
}

}  // namespace
