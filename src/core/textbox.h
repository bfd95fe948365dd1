#pragma once
// Writing a text box from code, as the windows do it.

#include <QString>

class QLineEdit;

namespace qg {

// Puts the text into the box. An unchanged text costs no redraw; a text too long for the box shows
// its start.
void writeText(QLineEdit* box, const QString& text);

} // namespace qg
