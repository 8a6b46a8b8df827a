#include "plugin/module_state.h"

THostApi HostApi;
THostMenu HostPluginMenu = nullptr;
THostWnd HostMainWindow = nullptr;

TWindowPlace WindowPlace;
TCommentPolicy CommentPolicy = cpAsk;

THostWnd DecisionWindow = nullptr;
THostWnd GameTextView = nullptr;

std::string GameText;
thody Moves;
int32_t CurMove = 0;
