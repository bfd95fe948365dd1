#pragma once
// Makes the widget for one control of a design, of the kind its row names and with that kind's key
// habits; where it stands, what it is called and when it is reached are the builder's to settle.

#include "core/windowdesign.h"

class QWidget;

namespace qg {

// A control of a design with the widget made for it.
struct BuiltControl {
    const ControlDesign* design;
    QWidget* widget;
};

// A new widget without parent, place or name.
QWidget* createControl(const ControlDesign& c);

// Whether a control of this kind takes the keyboard focus.
bool takesFocus(ControlKind kind);

} // namespace qg
