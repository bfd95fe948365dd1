#pragma once
// The D20 sheet and the equipment, skill and spell windows it leads to.

#include "core/windows.h"

#include <vector>

namespace qg {

std::vector<WindowEntry> d20Windows();

} // namespace qg
