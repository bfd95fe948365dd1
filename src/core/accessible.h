#pragma once
// What screen readers are told about the program's own widgets, where Qt's defaults fall short:
// a combo box keeps its spoken name whatever it shows, a text box is read whole, a picture box can
// offer a text to read, and a label can offer Press.

class QWidget;

namespace qg {

// Installs the program's accessible interfaces and keeps the focus on something named (see
// focusrest.h); later calls do nothing.
void installAccessibleInterfaces();

// Gives a label the Press action, which does what a click does (Label::click).
void offerPress(QWidget* label);

} // namespace qg
