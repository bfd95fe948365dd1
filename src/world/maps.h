#pragma once
// The maps window, whose menu leads to the maps of Quellmar, and the colour world map.

#include "core/windowspec.h"

namespace qg {

extern const WindowSpec mapsSpec;
extern const WindowSpec colorMapSpec;

} // namespace qg
