#pragma once
// Helpers shared by the tests of the setting-rules sheet.

#include "core/combos.h"
#include "setting/newquelform.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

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

} // namespace qg::test
