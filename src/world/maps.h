#pragma once
// The maps window, whose menu leads to the maps of Quellmar, and the colour world map.

#include "core/windowdesign.h"

namespace qg {

extern const WindowDesign mapsDesign;
extern const WindowDesign colorMapDesign;

} // namespace qg
