/*
 * Fills a character sheet from the quel tables. Picking a people rebuilds the archetype list and
 * selects its first entry, which in turn writes that archetype's attribute values. Picking a
 * language puts it into the first empty language box.
 */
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

const QString NewQuelForm::LanguagesFullMessage =
    QStringLiteral("All twelve language rows are full. Clear a row to add another language.");

NewQuelForm::NewQuelForm() : Form(formDesign(), ui) {}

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
    // Cleared before the lookup, so archetypes of the previous people do not linger when the new
    // one has none.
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
    // The key is the pair of people and archetype; without a match the attribute boxes keep their
    // values.
    const quel::ArchetypeRow* row =
        quel::findArchetype(ui.cmbRace->currentText(), ui.cmbArchtype->currentText());
    if (!row)
        return;
    for (int i = 0; i < quel::AttributeCount; ++i)
        writeText(ui.*NewQuelView::AttributeBoxes[i], numberText(row->values[i]));
}

void NewQuelForm::cmbLangSelection_click() {
    const QString language = ui.cmbLangSelection->currentText();
    if (language.isEmpty())
        return;
    // Gaps are filled first: with rows 1 and 3 taken, the language goes into row 2. Returning
    // after one write keeps it out of the remaining empty rows.
    for (NewQuelView::Box name : NewQuelView::LanguageNameBoxes) {
        QLineEdit* box = ui.*name;
        if (box->text().isEmpty()) {
            writeText(box, language);
            return;
        }
    }
    // Reached only when no box was empty.
    prompts().messageBox(LanguagesFullMessage, appTitle(), Prompts::Icon::Warning);
}

} // namespace qg
