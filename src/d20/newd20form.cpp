#include "d20/newd20form.h"

#include "core/combos.h"
#include "core/controls.h"
#include "core/rules/numbertext.h"
#include "core/platform.h"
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
    Control<QLineEdit> baseBox;
    Control<QLineEdit> modifierBox;
    Control<QLineEdit> modifiedBox;
    std::int16_t NewD20Form::*base;
    std::int16_t NewD20Form::*modifier;
};

constexpr AttributeRow Attributes[] = {
    {txtBaseStr, txtStrModifier, txtStrMod, &NewD20Form::intBaseStr, &NewD20Form::intStrModifier},
    {txtBaseDex, txtDexModifier, txtDexMod, &NewD20Form::intBaseDex, &NewD20Form::intDexModifier},
    {txtBaseCon, txtConModifier, txtConMod, &NewD20Form::intBaseCon, &NewD20Form::intConModifier},
    {txtBaseWis, txtWisModifier, txtWisMod, &NewD20Form::intBaseWis, &NewD20Form::intWisModifier},
    {txtBaseInt, txtIntModifier, txtIntMod, &NewD20Form::intBaseInt, &NewD20Form::intIntModifier},
    {txtBaseCha, txtChaModifier, txtChaMod, &NewD20Form::intBaseCha, &NewD20Form::intChaModifier},
};
static_assert(std::size(Attributes) == d20::AttributeCount);

} // namespace

NewD20Form::NewD20Form() : Form(formDesign()) {}

void NewD20Form::connectHandlers() {
    on(cmbRace, &QComboBox::activated, QG_HANDLER(cmbRace_click));
    on(cmdRollAtt, &QPushButton::clicked, QG_HANDLER(cmdRollAtt_Click));
}

void NewD20Form::Form_Load() {
    // An opaque frame hides the stray boxes lying behind it. The two that keep a place in the Tab
    // order show, above the frame, only while they have the focus, so that what is typed into them
    // is seen; hidden, a screen reader does not take them for showing either.
    if (QWidget* frame = control(frmCharInfo))
        frame->setAutoFillBackground(true);
    for (QWidget* w : std::initializer_list<QWidget*>{control(txtWieght), control(List2)})
        if (w)
            Surface::showOnlyWhileFocused(w);
    if (QWidget* label = control(Label2))
        label->hide();
    appendItems(control(cmbRace), d20::raceNames());
}

void NewD20Form::cmbRace_click() {
    auto* classes = control(cmbClass);
    auto* sexes = control(cmbSex);
    clearCombo(classes);
    clearCombo(sexes);
    const d20::Race* race = d20::findRace(text(cmbRace));
    if (!race)
        return;
    appendItems(classes, d20::classList(*race));
    for (int i = 0; i < d20::AttributeCount; ++i)
        setText(Attributes[i].modifierBox, numberText(race->modifiers[size_t(i)]));
    appendItems(sexes, d20::sexList(*race));
}

void NewD20Form::cmdRollAtt_Click() {
    if (text(cmbClass).isEmpty()) {
        platform().messageBox(QStringLiteral("Class Can Not be Empty"), appTitle(), Platform::Icon::None);
    } else {
        for (const AttributeRow& row : Attributes) {
            const float u = platform().draw();
            const float v = platform().draw();
            this->*row.base = d20::baseScore(u, v);
            setText(row.baseBox, numberText(this->*row.base));
            this->*row.modifier = toInt16(text(row.modifierBox));
            setText(row.modifiedBox, numberText(add16(this->*row.modifier, this->*row.base)));
        }
    }

    const QString level = text(txtLevel);
    if (level.isEmpty()) {
        intLevel = 1;
        setText(txtLevel, numberText(intLevel));
    } else {
        intLevel = toInt16(level);
    }

    if (const d20::ClassRoll* roll = d20::findClassRoll(text(cmbClass))) {
        const d20::Race* race = d20::findRace(text(cmbRace));
        const float u = platform().draw();
        const float v = platform().draw();
        const float points = d20::hitPoints(*roll, race, intLevel, u, v);
        setText(txtHitPoints, numberText(static_cast<long long>(points)));
        std::vector<float> draws;
        for (int i = 0; i < roll->n; ++i)
            draws.push_back(platform().draw());
        intGold = d20::wealth(*roll, draws);
    }

    setText(txtGold, numberText(add16(intGold, d20::raceBonus(text(cmbRace)))));
}

} // namespace qg
