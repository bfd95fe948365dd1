#pragma once
// The reference windows on the world: religion, maps, colour map.

#include "core/windows.h"

#include <vector>

namespace qg {

std::vector<WindowEntry> worldWindows();

} // namespace qg
