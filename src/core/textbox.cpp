#include "core/textbox.h"

#include <QLineEdit>

namespace qg {

void writeText(QLineEdit* box, const QString& text) {
    if (box->text() == text)
        return; // nothing to redraw
    box->setText(text);
    // Moving the cursor in a short text would only cost a repaint.
    if (text.size() * box->fontMetrics().maxWidth() > box->width())
        box->setCursorPosition(0);
}

} // namespace qg
