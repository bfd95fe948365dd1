#include "setting/newquelform.h"

#include "core/combos.h"
#include "core/rules/numbertext.h"
#include "core/platform.h"
#include "setting/rules/queltables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace qg {

using namespace frmNewQuel;

namespace {

// The boxes an archetype row is written to, in the row's order.
constexpr Control<QLineEdit> AttributeBoxes[quel::AttributeCount] = {
    txtStr, txtDex, txtPer, txtCha, txtInt, txtWil, txtSpd, txtCon, txtCombat, txtMagic, txtHitPoints,
};

constexpr Control<QLineEdit> LanguageNameBoxes[] = {
    txtLang1, txtLang2, txtLang3, txtLang4,  txtLang5,  txtLang6,
    txtLang7, txtLang8, txtLang9, txtLang10, txtLang11, txtLang12,
};

} // namespace

const QString NewQuelForm::LanguagesFullMessage =
    QStringLiteral("All twelve language rows are full. Clear a row to add another language.");

NewQuelForm::NewQuelForm() : Form(formDesign()) {}

void NewQuelForm::connectHandlers() {
    on(cmbRace, &QComboBox::activated, QG_HANDLER(cmbRace_click));
    on(cmbArchtype, &QComboBox::activated, QG_HANDLER(cmbArchtype_click));
    on(cmbLangSelection, &QComboBox::activated, QG_HANDLER(cmbLangSelection_click));
}

void NewQuelForm::Form_Load() {
    QStringList peoples;
    for (const quel::RaceRow& row : quel::raceTable())
        peoples << QString::fromLatin1(row.people);
    appendItems(control(cmbRace), peoples);
    appendItems(control(cmbLangSelection),
                {QStringLiteral("Common Quellmar"), QStringLiteral("High Quellmar")});
}

void NewQuelForm::cmbRace_click() {
    QComboBox* archetypes = control(cmbArchtype);
    clearCombo(archetypes);
    const quel::RaceRow* row = quel::findRace(text(cmbRace));
    if (!row || row->archetypes.size() == 0)
        return;
    QStringList names;
    for (const char* name : row->archetypes)
        names << QString::fromLatin1(name);
    appendItems(archetypes, names);
    // Selecting runs cmbArchtype_click before this handler returns, with the new people in place.
    selectEntry(archetypes, 0);
}

void NewQuelForm::cmbArchtype_click() {
    const quel::ArchetypeRow* row = quel::findArchetype(text(cmbRace), text(cmbArchtype));
    if (!row)
        return;
    for (int i = 0; i < quel::AttributeCount; ++i)
        setText(AttributeBoxes[i], numberText(row->values[i]));
}

void NewQuelForm::cmbLangSelection_click() {
    const QString language = text(cmbLangSelection);
    if (language.isEmpty())
        return;
    for (Control<QLineEdit> box : LanguageNameBoxes) {
        if (text(box).isEmpty()) {
            setText(box, language);
            return;
        }
    }
    platform().messageBox(LanguagesFullMessage, appTitle(), Platform::Icon::Warning);
}

} // namespace qg
