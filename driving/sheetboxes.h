#pragma once
// The two character sheets' boxes that the tests and the benchmark read in rows, as the sheets'
// own typed constants.

#include "d20/newd20form.h"
#include "setting/newquelform.h"

#include <QString>
#include <QStringList>
#include <array>

namespace qg::test {

using BoxRow = std::array<Control<QLineEdit>, 6>;

// D20 sheet, in the order Str, Dex, Con, Wis, Int, Cha.
inline constexpr BoxRow D20BaseBoxes{frmNewD20::txtBaseStr, frmNewD20::txtBaseDex, frmNewD20::txtBaseCon,
                                     frmNewD20::txtBaseWis, frmNewD20::txtBaseInt, frmNewD20::txtBaseCha};
inline constexpr BoxRow D20ModifierBoxes{frmNewD20::txtStrModifier, frmNewD20::txtDexModifier,
                                         frmNewD20::txtConModifier, frmNewD20::txtWisModifier,
                                         frmNewD20::txtIntModifier, frmNewD20::txtChaModifier};
inline constexpr BoxRow D20ModifiedBoxes{frmNewD20::txtStrMod, frmNewD20::txtDexMod, frmNewD20::txtConMod,
                                         frmNewD20::txtWisMod, frmNewD20::txtIntMod, frmNewD20::txtChaMod};

// Setting-rules sheet: the eleven boxes archetype selection writes, in row order.
inline constexpr std::array<Control<QLineEdit>, 11> QuelAttributeBoxes{
    frmNewQuel::txtStr,    frmNewQuel::txtDex,   frmNewQuel::txtPer,      frmNewQuel::txtCha,
    frmNewQuel::txtInt,    frmNewQuel::txtWil,   frmNewQuel::txtSpd,      frmNewQuel::txtCon,
    frmNewQuel::txtCombat, frmNewQuel::txtMagic, frmNewQuel::txtHitPoints};

// Setting-rules sheet: the twelve language name boxes, row 1 first.
inline constexpr std::array<Control<QLineEdit>, 12> QuelLanguageNameBoxes{
    frmNewQuel::txtLang1, frmNewQuel::txtLang2,  frmNewQuel::txtLang3,  frmNewQuel::txtLang4,
    frmNewQuel::txtLang5, frmNewQuel::txtLang6,  frmNewQuel::txtLang7,  frmNewQuel::txtLang8,
    frmNewQuel::txtLang9, frmNewQuel::txtLang10, frmNewQuel::txtLang11, frmNewQuel::txtLang12};

// The boxes' names, for reading them in rows together with other controls.
template <std::size_t N> QStringList namesOf(const std::array<Control<QLineEdit>, N>& boxes) {
    QStringList names;
    for (Control<QLineEdit> box : boxes)
        names << QString::fromLatin1(box.name);
    return names;
}

} // namespace qg::test
