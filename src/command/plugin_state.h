#pragma once
// What the plug-in keeps from load to unload. One host, one UI thread: the
// shell fills it at start, the command and its windows read it.

#include <cstdint>

#include "host/host_api.h"
#include "settings/window_place.h"

struct TPluginState {
  THostApi HostApi;
  THostMenu PluginMenu = nullptr;
  int32_t MenuCommand = -1;  // the host's id of the inserted menu item; -1 when none
  THostWnd MainWindow = nullptr;
  TWindowPlace WindowPlace;
  TCommentPolicy CommentPolicy = cpAsk;
};

// The module's one state.
TPluginState& PluginState();
