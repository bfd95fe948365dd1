#pragma once
// Fonts and colours: the faces and colour numbers of the designs as this machine's fonts and colours.

#include "core/windowdesign.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace qg {

QFont fontFor(const FontDesign& design);
QColor colourFor(long colour); // NoColour gives an invalid QColor

// Gives a control the fore and back colours of its design row.
void setColours(QWidget* w, const ControlDesign& c);

// Maps the faces the windows were designed with to the fonts this machine has.
void installFontSubstitutions();

} // namespace qg
