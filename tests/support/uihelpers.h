#pragma once
// Helpers the window tests share: reading lists and texts, picking entries as the user does,
// following the Tab order, choosing menu entries.

#include "core/form.h"
#include "core/platform.h"
#include "driving.h"
#include "sheetboxes.h"

#include <QComboBox>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAction;

namespace qg::test {

QStringList itemsOf(const QComboBox* combo);

// The text a control shows (a text box's, a combo box's current text, a label's or a button's
// caption), by its design name. A name the design lacks is reported as a name slip.
QString textOf(const Form& form, const QString& controlName);
QString textOf(QWidget* control);
QStringList textsOf(const Form& form, const QStringList& controlNames);
// Puts a text into the named controls as the program would (a combo box without the entry shows
// nothing unless it is editable).
void setTexts(Form& form, const QStringList& controlNames, const QString& text);

template <class W> QString text(const Form& form, Control<W> c) {
    return textOf(form, QString::fromLatin1(c.name));
}
template <class W> void setText(Form& form, Control<W> c, const QString& text) {
    setTexts(form, {QString::fromLatin1(c.name)}, text);
}
inline QString text(const Form& form, const char* controlName) {
    return textOf(form, QString::fromLatin1(controlName));
}
inline void setText(Form& form, const char* controlName, const QString& text) {
    setTexts(form, {QString::fromLatin1(controlName)}, text);
}
template <std::size_t N>
QStringList textsOf(const Form& form, const std::array<Control<QLineEdit>, N>& boxes) {
    return textsOf(form, namesOf(boxes));
}
template <std::size_t N>
void setTexts(Form& form, const std::array<Control<QLineEdit>, N>& boxes, const QString& text) {
    setTexts(form, namesOf(boxes), text);
}

// The window's own controls: named widgets on its client area, without the parts Qt builds inside
// a combo box or its own "qt_" helpers.
QList<QWidget*> designControls(const Form& form);

// The next of the window's own controls that the Tab key reaches from `from`; null when none.
QWidget* nextTabStop(const Form& form, QWidget* from);

// Chooses the named entry of the window's menus, as a click on it would, and lets queued events run.
// False when the window has no such entry.
[[nodiscard]] bool trigger(Form& form, const char* entryName);

// Every entry under the given ones, depth first, in menu order (separators included).
QList<QAction*> allEntries(const QList<QAction*>& entries);

// Shows a message box through the program's real platform, hands it to `inspect` once it is up, and
// closes it. False when no box came up within a generous deadline.
bool inspectRealMessageBox(const QString& text, Prompts::Icon icon,
                           const std::function<void(QMessageBox& box)>& inspect);

// The names of the program's windows, as its catalogue lists them.
QStringList windowNames();

} // namespace qg::test
