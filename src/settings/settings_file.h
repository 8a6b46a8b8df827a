#pragma once
// The settings file "copy_game.dat": the decision window's place and size and
// the comment policy, 17 bytes (four big-endian 32-bit integers and a byte).
// Looked for in the host's folder, then in "rudidevavuz" under the profile.

#include <cstdint>
#include <memory>
#include <string>

#include "btfile/bytefile.h"
#include "settings/window_place.h"

constexpr char SettingsFileName[] = "copy_game.dat";
constexpr char ProfileSubfolder[] = "rudidevavuz";

// Folder of the host's executable (not of the plug-in), ending with the separator.
std::string GetHostFolder();

// The named file opened for reading in the first of the two folders where it
// opens with read and write access; null when it opens in neither.
std::unique_ptr<bytefile> OpenSettingsFile(const std::string& name);

// While the window was never placed: place, size and policy from the settings
// file, or else the window centred on the work area. A place that no monitor
// shows counts as none; sizes below the minimum are raised to it.
void PlaceDecisionWindow(TWindowPlace& place, TCommentPolicy& policy);

// Writes place and policy to the first folder that takes them, unless the
// window was never placed. An old file is replaced only by a completely
// written new one, or else rewritten where it is; the profile folder is used
// only when the host folder keeps no file that a load would read first.
// False when the next load would not read the values.
bool SaveSettings(const TWindowPlace& place, TCommentPolicy policy);
