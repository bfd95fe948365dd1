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

namespace {

// The values the roll keeps for each attribute, in the order of NewD20View::Attributes.
struct KeptAttribute {
    std::int16_t NewD20Rolls::*base;
    std::int16_t NewD20Rolls::*modifier;
};

// clang-format off
constexpr KeptAttribute Kept[] = {
    {&NewD20Rolls::intBaseStr, &NewD20Rolls::intStrModifier},
    {&NewD20Rolls::intBaseDex, &NewD20Rolls::intDexModifier},
    {&NewD20Rolls::intBaseCon, &NewD20Rolls::intConModifier},
    {&NewD20Rolls::intBaseWis, &NewD20Rolls::intWisModifier},
    {&NewD20Rolls::intBaseInt, &NewD20Rolls::intIntModifier},
    {&NewD20Rolls::intBaseCha, &NewD20Rolls::intChaModifier},
};
// clang-format on
static_assert(std::size(Kept) == d20::AttributeCount &&
              std::size(NewD20View::Attributes) == d20::AttributeCount);

} // namespace

NewD20Form::NewD20Form() : Form(formDesign(), ui) {}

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
        writeText(ui.*NewD20View::Attributes[i].modifier, numberText(race->modifiers[size_t(i)]));
    appendItems(ui.cmbSex, d20::sexList(*race));
}

void NewD20Form::cmdRollAtt_Click() {
    if (ui.cmbClass->currentText().isEmpty()) {
        prompts().messageBox(QStringLiteral("Class Can Not be Empty"), appTitle(), Prompts::Icon::None);
        // Events run while the message is up; the sheet may have been closed meanwhile.
        if (!isLoaded())
            return;
    } else {
        for (int i = 0; i < d20::AttributeCount; ++i) {
            const NewD20View::AttributeBoxes& boxes = NewD20View::Attributes[i];
            const KeptAttribute& kept = Kept[i];
            const float u = dice().draw();
            const float v = dice().draw();
            kept_.*kept.base = d20::baseScore(u, v);
            writeText(ui.*boxes.base, numberText(kept_.*kept.base));
            kept_.*kept.modifier = toInt16((ui.*boxes.modifier)->text());
            writeText(ui.*boxes.modified, numberText(add16(kept_.*kept.modifier, kept_.*kept.base)));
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
