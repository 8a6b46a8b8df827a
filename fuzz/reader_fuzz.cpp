// Any bytes, as the clipboard could hand them over, must read into a list that keeps every
// promise of the entry list, and every comment must clean into a braced text or nothing.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reader/read_game_text.h"
#include "reader/wrap_comment.h"
#include "reader_invariants.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// Empty, or braced with no other brace inside: no "}" that would end the host's comment early,
// no "{" left over from joined comments.
void CheckWrapped(const std::string& comment) {
  std::string wrapped = comment;
  WrapComment(wrapped);
  if (wrapped.empty()) return;
  if (wrapped.size() < 3 || wrapped.front() != '{' || wrapped.back() != '}' ||
      wrapped.find('}') != wrapped.size() - 1 || wrapped.find('{', 1) != std::string::npos) {
    Broken("WrapComment gave an unbraced text", wrapped);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string GameText(reinterpret_cast<const char*>(data), size);
  GameText += '\0';
  thody Moves;
  int32_t CurMove = 0;
  int32_t pos = 1;
  ReadGameText(GameText, Moves, CurMove, pos);
  const std::string problem = CheckReaderInvariants(GameText, Moves, CurMove, pos);
  if (!problem.empty()) Broken("entry list invariant broken", problem);
  for (const thod& m : Moves) {
    if (m.Kind == rkComment) CheckWrapped(EntryText(GameText, m));
  }
  return 0;
}
