#pragma once
// The character sheet for the setting's own rules.

#include "core/windows.h"

#include <vector>

namespace qg {

std::vector<WindowEntry> settingWindows();

} // namespace qg
