#include "settings/settings_system.h"

namespace {
TSettingsSystem* Current = nullptr;
}

TSettingsSystem& SettingsSystem() { return Current ? *Current : RealSettingsSystem(); }

void UseSettingsSystem(TSettingsSystem* system) { Current = system; }

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind(PathSeparator) + 1); }
