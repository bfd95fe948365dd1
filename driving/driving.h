#pragma once
// Driving the program as the user does, shared by the tests, the benchmark and the screenshot tool:
// finding an open window's controls, letting queued events run, and picking a combo box entry.

#include "core/combos.h"
#include "core/form.h"
#include "core/guard.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QString>
#include <algorithm>

namespace qg::test {

// A control of an open window, found by its design name as the program's user would find it; null
// while the window is not loaded. A name the window's design lacks is reported (reportNameError).
template <class W = QWidget> W* control(const Form& form, const char* name) {
    const auto& rows = form.design().controls;
    if (std::none_of(rows.begin(), rows.end(),
                     [name](const ControlDesign& c) { return qstrcmp(c.name, name) == 0; })) {
        reportNameError(QStringLiteral("%1 has no control named %2.").arg(form.name(), QLatin1String(name)));
        return nullptr;
    }
    QWidget* surface = form.surface();
    return surface ? surface->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}
template <class W> W* control(const Form& form, Control<W> c) {
    return control<W>(form, c.name);
}

// An entry of an open window's own menus, found by its design name as the user finds it by its
// caption; null while the window is not loaded. A name the window's design lacks is reported.
inline QAction* menuEntry(const Form& form, const char* name) {
    const auto& rows = form.design().menus;
    if (std::none_of(rows.begin(), rows.end(),
                     [name](const MenuDesign& m) { return qstrcmp(m.name, name) == 0; })) {
        reportNameError(
            QStringLiteral("%1 has no menu entry named %2.").arg(form.name(), QLatin1String(name)));
        return nullptr;
    }
    QWidget* window = form.window();
    if (!window)
        return nullptr;
    // Only the window's own entries: a main window also holds its child windows and their menus.
    const QString objectName = QString::fromLatin1(name);
    if (auto* entry = window->findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly))
        return entry;
    if (auto* menu = window->findChild<QMenu*>(objectName, Qt::FindDirectChildrenOnly))
        return menu->menuAction();
    return nullptr;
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
