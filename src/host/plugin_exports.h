#pragma once
// The plug-in's two exported entry points, as the library defines them and as
// a host finds them by name.

#include "host/host_api.h"

using TStartTarvikProc = void(HOSTCALL*)(THostLookup lookup);
using TStopTarvikProc = void(HOSTCALL*)();

constexpr char StartExportName[] = "StartTarvikProc";
constexpr char StopExportName[] = "StopTarvikProc";

extern "C" {
void HOSTCALL StartTarvikProc(THostLookup lookup);
void HOSTCALL StopTarvikProc();
}
