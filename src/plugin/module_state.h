#pragma once
// State the plug-in keeps from load to unload. One host, one UI thread, one
// decision window at a time: plain module-wide variables.

#include <cstdint>
#include <string>

#include "host/host_api.h"
#include "reader/thod.h"
#include "settings/window_place.h"

extern THostApi HostApi;
extern THostMenu HostPluginMenu;
extern THostWnd HostMainWindow;

extern TWindowPlace WindowPlace;
extern TCommentPolicy CommentPolicy;

extern THostWnd DecisionWindow;
extern THostWnd GameTextView;  // null until the decision window built its contents

// The game being inserted: the text with its appended NUL, its entries, and
// the entry the decision window shows.
extern std::string GameText;
extern thody Moves;
extern int32_t CurMove;
