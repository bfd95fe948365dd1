#pragma once
// Driving the program as the user does, shared by the tests and the screenshot tool: letting queued
// events run, and picking a combo box entry.

#include "core/combos.h"
#include "core/form.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QString>

namespace qg::test {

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
    return pick(form.control(combo), entry);
}

// By a name the design has; for names read from lists.
[[nodiscard]] inline bool pick(Form& form, const char* comboName, const QString& entry) {
    return pick(form.control<QComboBox>(comboName), entry);
}

} // namespace qg::test
