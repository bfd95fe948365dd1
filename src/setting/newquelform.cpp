#include "setting/newquelform.h"

#include "core/combos.h"
#include "core/platform.h"
#include "core/rules/numbertext.h"
#include "core/textbox.h"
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
static_assert(std::size(LanguageNameBoxes) == std::extent_v<decltype(NewQuelView::languageNameBoxes)>);

} // namespace

const QString NewQuelForm::LanguagesFullMessage =
    QStringLiteral("All twelve language rows are full. Clear a row to add another language.");

NewQuelForm::NewQuelForm() : Form(formDesign()) {}

void NewQuelForm::bindView() {
    bind(ui.cmbRace, cmbRace);
    bind(ui.cmbArchtype, cmbArchtype);
    bind(ui.cmbLangSelection, cmbLangSelection);
    for (int i = 0; i < quel::AttributeCount; ++i)
        bind(ui.attributeBoxes[i], AttributeBoxes[i]);
    for (size_t i = 0; i < std::size(LanguageNameBoxes); ++i)
        bind(ui.languageNameBoxes[i], LanguageNameBoxes[i]);
}

void NewQuelForm::connectHandlers() {
    connect(picker(ui.cmbRace), &ComboBox::picked, this, guarded(this, &NewQuelForm::cmbRace_click));
    connect(picker(ui.cmbArchtype), &ComboBox::picked, this, guarded(this, &NewQuelForm::cmbArchtype_click));
    connect(picker(ui.cmbLangSelection), &ComboBox::picked, this,
            guarded(this, &NewQuelForm::cmbLangSelection_click));
}

void NewQuelForm::Form_Load() {
    QStringList peoples;
    for (const quel::RaceRow& row : quel::raceTable())
        peoples << QString::fromLatin1(row.people);
    appendItems(ui.cmbRace, peoples);
    appendItems(ui.cmbLangSelection, {QStringLiteral("Common Quellmar"), QStringLiteral("High Quellmar")});
}

void NewQuelForm::cmbRace_click() {
    clearCombo(ui.cmbArchtype);
    const quel::RaceRow* row = quel::findRace(ui.cmbRace->currentText());
    if (!row || row->archetypes.size() == 0)
        return;
    QStringList names;
    for (const char* name : row->archetypes)
        names << QString::fromLatin1(name);
    appendItems(ui.cmbArchtype, names);
    // Selecting runs cmbArchtype_click before this handler returns, with the new people in place.
    selectEntry(ui.cmbArchtype, 0);
}

void NewQuelForm::cmbArchtype_click() {
    const quel::ArchetypeRow* row =
        quel::findArchetype(ui.cmbRace->currentText(), ui.cmbArchtype->currentText());
    if (!row)
        return;
    for (int i = 0; i < quel::AttributeCount; ++i)
        writeText(ui.attributeBoxes[i], numberText(row->values[i]));
}

void NewQuelForm::cmbLangSelection_click() {
    const QString language = ui.cmbLangSelection->currentText();
    if (language.isEmpty())
        return;
    for (QLineEdit* box : ui.languageNameBoxes) {
        if (box->text().isEmpty()) {
            writeText(box, language);
            return;
        }
    }
    prompts().messageBox(LanguagesFullMessage, appTitle(), Prompts::Icon::Warning);
}

} // namespace qg
