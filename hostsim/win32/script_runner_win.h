#pragma once
// Runs a script's steps from a timer, so that they go on inside any message
// loop (the plug-in's modal windows included). Each step waits a few seconds
// at most for what it needs. When the script ends, the thread is told to quit
// with status 0, or 2 after a step failed. With `keepGoing` a step that
// cannot be carried out is named on stderr and skipped.

#include <string>
#include <vector>

#include "hostsim/core/script_steps.h"

void StartScript(const std::vector<hostsim::TScriptStep>& steps, bool keepGoing);

// Empty while the script is running or when it succeeded.
const std::string& ScriptError();
