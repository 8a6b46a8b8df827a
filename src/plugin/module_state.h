#pragma once
// State the plug-in keeps from load to unload. One host, one UI thread, one
// decision window at a time: plain module-wide variables.

#include "host/host_api.h"
#include "settings/window_place.h"

extern THostApi HostApi;
extern THostMenu HostPluginMenu;
extern THostWnd HostMainWindow;

extern TWindowPlace WindowPlace;
extern TCommentPolicy CommentPolicy;

extern THostWnd DecisionWindow;
extern THostWnd GameTextView;  // null until the decision window built its contents
