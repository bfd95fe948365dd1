#pragma once
// What screen readers call each control of a window: its frames by their captions, its inputs by the
// design's table of spoken names or, for a window without one, by the label nearest to each.

#include "core/windowdesign.h"

#include <QString>
#include <map>

class QWidget;

namespace qg {

// Names the built controls, given by name; ties labels to the inputs they name.
void nameForScreenReaders(const WindowDesign& design, const std::map<QString, QWidget*>& byName);

} // namespace qg
