#pragma once
// Helpers shared by the tests of the setting-rules sheet.

#include "core/combos.h"
#include "setting/newquelform.h"
#include "support/testplatform.h"

#include <QComboBox>
#include <QStringList>

namespace qg::test {

// The eleven boxes archetype selection writes, in row order.
inline const QStringList AttributeBoxes = {"txtStr",    "txtDex",   "txtPer",      "txtCha",
                                           "txtInt",    "txtWil",   "txtSpd",      "txtCon",
                                           "txtCombat", "txtMagic", "txtHitPoints"};

// The twelve language name boxes, row 1 first.
inline QStringList languageNameBoxes() {
    QStringList names;
    for (int row = 1; row <= 12; ++row)
        names << QStringLiteral("txtLang%1").arg(row);
    return names;
}

inline QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

inline QString textOf(const Form& form, const QString& name) {
    return form.text(name.toLatin1().constData());
}

inline QStringList textsOf(const Form& form, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names)
        texts << textOf(form, name);
    return texts;
}

inline void setTexts(Form& form, const QStringList& names, const QString& text) {
    for (const QString& name : names)
        form.setText(name.toLatin1().constData(), text);
}

// Picks the entry with exactly this text from the combo's list, as the user would. False when absent.
[[nodiscard]] inline bool pick(Form& form, const char* comboName, const QString& entry) {
    auto* combo = form.control<QComboBox>(comboName);
    const int index = combo ? combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (index < 0)
        return false;
    selectEntry(combo, index);
    return true;
}

} // namespace qg::test
