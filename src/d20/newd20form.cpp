#include "d20/newd20form.h"

#include "core/combos.h"
#include "core/controls.h"
#include "core/platform.h"
#include "core/rules/numbertext.h"
#include "core/textbox.h"
#include "d20/rules/d20rules.h"
#include "d20/rules/d20tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

namespace qg {

using namespace frmNewD20;

namespace {

// One row per attribute in roll order: the boxes and the values the roll keeps.
struct AttributeRow {
    QLineEdit* NewD20View::*baseBox;
    QLineEdit* NewD20View::*modifierBox;
    QLineEdit* NewD20View::*modifiedBox;
    std::int16_t NewD20Rolls::*base;
    std::int16_t NewD20Rolls::*modifier;
};

// clang-format off
constexpr AttributeRow Attributes[] = {
    {&NewD20View::txtBaseStr, &NewD20View::txtStrModifier, &NewD20View::txtStrMod, &NewD20Rolls::intBaseStr, &NewD20Rolls::intStrModifier},
    {&NewD20View::txtBaseDex, &NewD20View::txtDexModifier, &NewD20View::txtDexMod, &NewD20Rolls::intBaseDex, &NewD20Rolls::intDexModifier},
    {&NewD20View::txtBaseCon, &NewD20View::txtConModifier, &NewD20View::txtConMod, &NewD20Rolls::intBaseCon, &NewD20Rolls::intConModifier},
    {&NewD20View::txtBaseWis, &NewD20View::txtWisModifier, &NewD20View::txtWisMod, &NewD20Rolls::intBaseWis, &NewD20Rolls::intWisModifier},
    {&NewD20View::txtBaseInt, &NewD20View::txtIntModifier, &NewD20View::txtIntMod, &NewD20Rolls::intBaseInt, &NewD20Rolls::intIntModifier},
    {&NewD20View::txtBaseCha, &NewD20View::txtChaModifier, &NewD20View::txtChaMod, &NewD20Rolls::intBaseCha, &NewD20Rolls::intChaModifier},
};
// clang-format on
static_assert(std::size(Attributes) == d20::AttributeCount);

} // namespace

NewD20Form::NewD20Form() : Form(formDesign()) {}

void NewD20Form::bindView() {
    bind(ui.frmCharInfo, frmCharInfo);
    bind(ui.txtWieght, txtWieght);
    bind(ui.List2, List2);
    bind(ui.Label2, Label2);
    bind(ui.cmbRace, cmbRace);
    bind(ui.cmbClass, cmbClass);
    bind(ui.cmbSex, cmbSex);
    bind(ui.cmdRollAtt, cmdRollAtt);
    bind(ui.txtLevel, txtLevel);
    bind(ui.txtHitPoints, txtHitPoints);
    bind(ui.txtGold, txtGold);
    bind(ui.txtBaseStr, txtBaseStr);
    bind(ui.txtStrModifier, txtStrModifier);
    bind(ui.txtStrMod, txtStrMod);
    bind(ui.txtBaseDex, txtBaseDex);
    bind(ui.txtDexModifier, txtDexModifier);
    bind(ui.txtDexMod, txtDexMod);
    bind(ui.txtBaseCon, txtBaseCon);
    bind(ui.txtConModifier, txtConModifier);
    bind(ui.txtConMod, txtConMod);
    bind(ui.txtBaseWis, txtBaseWis);
    bind(ui.txtWisModifier, txtWisModifier);
    bind(ui.txtWisMod, txtWisMod);
    bind(ui.txtBaseInt, txtBaseInt);
    bind(ui.txtIntModifier, txtIntModifier);
    bind(ui.txtIntMod, txtIntMod);
    bind(ui.txtBaseCha, txtBaseCha);
    bind(ui.txtChaModifier, txtChaModifier);
    bind(ui.txtChaMod, txtChaMod);
}

void NewD20Form::connectHandlers() {
    connect(picker(ui.cmbRace), &ComboBox::picked, this, guarded(this, &NewD20Form::cmbRace_click));
    connect(ui.cmdRollAtt, &QPushButton::clicked, this, guarded(this, &NewD20Form::cmdRollAtt_Click));
}

void NewD20Form::Form_Load() {
    // An opaque frame hides the stray boxes lying behind it. The two that keep a place in the Tab
    // order show, above the frame, only while they have the focus, so that what is typed into them
    // is seen; hidden, a screen reader does not take them for showing either.
    ui.frmCharInfo->setAutoFillBackground(true);
    Surface::showOnlyWhileFocused(ui.txtWieght);
    Surface::showOnlyWhileFocused(ui.List2);
    ui.Label2->hide();
    appendItems(ui.cmbRace, d20::raceNames());
}

void NewD20Form::cmbRace_click() {
    clearCombo(ui.cmbClass);
    clearCombo(ui.cmbSex);
    const d20::Race* race = d20::findRace(ui.cmbRace->currentText());
    if (!race)
        return;
    appendItems(ui.cmbClass, d20::classList(*race));
    for (int i = 0; i < d20::AttributeCount; ++i)
        writeText(ui.*Attributes[i].modifierBox, numberText(race->modifiers[size_t(i)]));
    appendItems(ui.cmbSex, d20::sexList(*race));
}

void NewD20Form::cmdRollAtt_Click() {
    if (ui.cmbClass->currentText().isEmpty()) {
        prompts().messageBox(QStringLiteral("Class Can Not be Empty"), appTitle(), Prompts::Icon::None);
        // Events run while the message is up; the sheet may have been closed meanwhile.
        if (!isLoaded())
            return;
    } else {
        for (const AttributeRow& row : Attributes) {
            const float u = dice().draw();
            const float v = dice().draw();
            kept_.*row.base = d20::baseScore(u, v);
            writeText(ui.*row.baseBox, numberText(kept_.*row.base));
            kept_.*row.modifier = toInt16((ui.*row.modifierBox)->text());
            writeText(ui.*row.modifiedBox, numberText(add16(kept_.*row.modifier, kept_.*row.base)));
        }
    }

    const QString level = ui.txtLevel->text();
    if (level.isEmpty()) {
        kept_.intLevel = 1;
        writeText(ui.txtLevel, numberText(kept_.intLevel));
    } else {
        kept_.intLevel = toInt16(level);
    }

    if (const d20::ClassRoll* roll = d20::findClassRoll(ui.cmbClass->currentText())) {
        const d20::Race* race = d20::findRace(ui.cmbRace->currentText());
        const float u = dice().draw();
        const float v = dice().draw();
        const float points = d20::hitPoints(*roll, race, kept_.intLevel, u, v);
        writeText(ui.txtHitPoints, numberText(static_cast<long long>(points)));
        std::vector<float> draws;
        for (int i = 0; i < roll->n; ++i)
            draws.push_back(dice().draw());
        kept_.intGold = d20::wealth(*roll, draws);
    }

    writeText(ui.txtGold, numberText(add16(kept_.intGold, d20::raceBonus(ui.cmbRace->currentText()))));
}

} // namespace qg
