#pragma once
// The host's first-level entries, each once: id, name and type, in the order
// the plug-in asks for them at start (hosts may rely on it). The ids, the
// start-up order, the plug-in's table and the stand-in host's lookup are all
// made from this list.
//
// X(id, name, type)
#define CG_HOST_ENTRIES(X)                             \
  X(10003, HostReservedEntry, THostReservedEntry)      \
  X(10001, HostGetHandle, TResolver)                   \
  X(10002, HostGetStyleValue, TResolver)               \
  X(10005, HostGetStateValue, TResolver)               \
  X(10004, HostRegisterCommand, THostRegisterCommand)  \
  X(35, HostCreateWindow, THostCreateWindow)           \
  X(36, HostCloseWindow, THostCloseWindow)             \
  X(25, HostTrackMouse, THostTrackMouse)               \
  X(38, HostDefWindowProc, TWndProc)                   \
  X(67, HostGoToPly, THostGoToPly)                     \
  X(68, HostInSideLine, THostQuery)                    \
  X(69, HostLastPly, THostQuery)                       \
  X(70, HostCurrentPly, THostQuery)                    \
  X(71, HostMoveNumber, THostQuery)                    \
  X(61, HostCurrentNode, THostCurrentNode)             \
  X(57, HostAddMove, THostAddMove)                     \
  X(58, HostStepForward, THostStepForward)             \
  X(59, HostStepBack, THostProc)                       \
  X(72, HostSetComment, THostSetComment)               \
  X(73, HostResolveMove, THostResolveMove)             \
  X(64, HostRefreshViews, THostRefreshViews)           \
  X(10006, HostRegisterButton, THostRegisterButton)    \
  X(37, HostShowModalWindow, THostShowModalWindow)     \
  X(41, HostRadioGroupClick, THostRadioGroupClick)     \
  X(40, HostCreateRadioButton, THostCreateRadioButton) \
  X(39, HostPaintWindow, TPaintProc)
