#pragma once
// The names of the two character sheets' boxes that the tests read in rows, each list typed once.

#include <QString>
#include <QStringList>

namespace qg::test {

// D20 sheet, in the order Str, Dex, Con, Wis, Int, Cha.
inline const QStringList D20BaseBoxes{"txtBaseStr", "txtBaseDex", "txtBaseCon",
                                      "txtBaseWis", "txtBaseInt", "txtBaseCha"};
inline const QStringList D20ModifierBoxes{"txtStrModifier", "txtDexModifier", "txtConModifier",
                                          "txtWisModifier", "txtIntModifier", "txtChaModifier"};
inline const QStringList D20ModifiedBoxes{"txtStrMod", "txtDexMod", "txtConMod",
                                          "txtWisMod", "txtIntMod", "txtChaMod"};

// Setting-rules sheet: the eleven boxes archetype selection writes, in row order.
inline const QStringList QuelAttributeBoxes{"txtStr",    "txtDex",   "txtPer",      "txtCha",
                                            "txtInt",    "txtWil",   "txtSpd",      "txtCon",
                                            "txtCombat", "txtMagic", "txtHitPoints"};

// Setting-rules sheet: the twelve language name boxes, row 1 first.
inline QStringList quelLanguageNameBoxes() {
    QStringList names;
    for (int row = 1; row <= 12; ++row)
        names << QStringLiteral("txtLang%1").arg(row);
    return names;
}

} // namespace qg::test
