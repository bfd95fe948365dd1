/*
 * Lays out the religion browser and runs it from the deity table. Form_Load() fills the combo box
 * with the table's names, and a pick leads to cmbDieties_Click(), which finds the chosen name in
 * the same table and shows its description. The displayed text is the link between the two steps,
 * so both must turn a name into text in the same way.
 */
#include "world/religionform.h"

#include "core/combos.h"
#include "world/religiontables.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace qg {

namespace {

// Named constants because each frame is used twice: as a row of its own and as the parent given to
// in(). The text box sits in DietyInfo, which itself sits in frmQuelDieties.
constexpr Control<Frame> frmQuelDieties{"frmQuelDieties"}, DietyInfo{"DietyInfo"};

// clang-format off
constexpr ControlDesign Controls[] = {
    //             name                      text                 Left   Top  Width Height Tab
    frame(         frmQuelDieties,           "Quellmar Dieties",   360,  480, 6735, 7215, 0),
    comboBox(      frmReligion.cmbDieties,   "Dieties",            240,  360, 2775,  315, 1).in(frmQuelDieties),
    frame(         DietyInfo,                "Diety Information",  240, 1080, 6255, 5895, 2).in(frmQuelDieties),
    multiLineBox(  frmReligion.txtDietyInfo, "",                   240,  360, 5775, 5295, 3).in(DietyInfo)
                                                                   .withStyle(Style::WordWrap | Style::NoScrollBars),
    listBox(       "List1",                  "",                  7920, 1440, 1095,  840, 4),
};

// No labels on this window: the combo box gets one of its own, never shown.
constexpr SpokenName SpokenNames[] = {
    {frmReligion.cmbDieties,   "Deity"},
    {frmReligion.txtDietyInfo, "Diety Information"},
    {"List1",                  "Spare list"},
};
// clang-format on

constexpr WindowDesign Design = childWindow("frmReligion", "Quellmar Religion", 4680, 3090,
                                            {.controls = Controls, .spokenNames = SpokenNames});

} // namespace

ReligionForm::ReligionForm() : Form(formDesign(), ui) {}

const WindowDesign& ReligionForm::formDesign() {
    return Design;
}

void ReligionForm::connectHandlers() {
    // With this as the context object, Qt drops the connection when the form is destroyed.
    connect(picker(ui.cmbDieties), &ComboBox::picked, this, guarded(this, &ReligionForm::cmbDieties_Click));
}

void ReligionForm::Form_Load() {
    QStringList names;
    for (const Deity& d : deityTable())
        names.append(QString::fromLatin1(d.name));
    // The table order is kept, so "Bren" comes first among the added names.
    appendItems(ui.cmbDieties, names);
}

void ReligionForm::cmbDieties_Click() {
    const QString chosen = ui.cmbDieties->currentText();
    // The search goes by text and not by list index, so it does not depend on the order of the
    // combo box. Picking "Lomith" stops at the second row and shows its description; text that
    // matches no name changes nothing.
    for (const Deity& d : deityTable()) {
        if (chosen == QLatin1String(d.name)) {
            // A deity without a description leaves whatever the box shows.
            if (d.description)
                ui.txtDietyInfo->setPlainText(QString::fromLatin1(d.description));
            // Ends the search at the first match, with or without a description.
            return;
        }
    }
}

} // namespace qg
