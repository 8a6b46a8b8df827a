#include "settings/settings_system.h"

namespace {
TSettingsSystem* Current = nullptr;
}

TSettingsSystem& SettingsSystem() { return Current ? *Current : RealSettingsSystem(); }

void UseSettingsSystem(TSettingsSystem* system) { Current = system; }
