#pragma once
// The order in which screen readers and the Tab key meet a window's controls.

#include "core/controlfactory.h"

#include <vector>

class QWidget;

namespace qg {

// Puts a container's children in the order of the screen, each input right after its label.
void orderForReading(QWidget* container);

// Chains the controls that take the focus by their design's tab indexes, across containers.
void setTabOrder(const std::vector<BuiltControl>& built);

} // namespace qg
