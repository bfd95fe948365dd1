#pragma once
// Driving the program as the user does, shared by the tests, the benchmark and the screenshot tool:
// finding an open window's controls, letting queued events run, and picking a combo box entry.

#include "core/combos.h"
#include "core/form.h"
#include "core/guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QString>

namespace qg::test {

// A control of an open window, found by its design name as the program's user would find it; null
// while the window is not loaded. A name the window's design lacks is reported (reportNameError).
template <class W = QWidget> W* control(const Form& form, const char* name) {
    if (!form.hasControl(name)) {
        reportNameError(QStringLiteral("%1 has no control named %2.").arg(form.name(), QLatin1String(name)));
        return nullptr;
    }
    QWidget* surface = form.surface();
    return surface ? surface->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}
template <class W> W* control(const Form& form, Control<W> c) {
    return control<W>(form, c.name);
}

// Lets queued events run (deferred deletes included) without waiting.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Picks the entry with exactly this text from the combo's list, as the user would, so the combo's
// click handler runs. False when the combo or the entry is absent.
[[nodiscard]] inline bool pick(QComboBox* combo, const QString& entry) {
    const int index = combo ? combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (index < 0)
        return false;
    selectEntry(combo, index);
    return true;
}

[[nodiscard]] inline bool pick(Form& form, Control<QComboBox> combo, const QString& entry) {
    return pick(control(form, combo), entry);
}

// By a name the design has; for names read from lists.
[[nodiscard]] inline bool pick(Form& form, const char* comboName, const QString& entry) {
    return pick(control<QComboBox>(form, comboName), entry);
}

} // namespace qg::test
