#pragma once
// The D20 character sheet: race selection fills the class and sex lists and the modifiers,
// ROLL! rolls the scores, level, hit points and wealth.

#include "core/controls.h"
#include "core/form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>

namespace qg {

// The sheet's controls that code reaches, bound while the sheet is open.
struct NewD20View : FormView {
    ControlRef<Frame> frmCharInfo{this, "frmCharInfo"};
    // The stray boxes lying behind the character frame.
    ControlRef<QLineEdit> txtWieght{this, "txtWieght"};
    ControlRef<QListWidget> List2{this, "List2"};
    ControlRef<Label> Label2{this, "Label2"};
    ControlRef<QComboBox> cmbRace{this, "cmbRace"}, cmbClass{this, "cmbClass"}, cmbSex{this, "cmbSex"};
    ControlRef<QPushButton> cmdRollAtt{this, "cmdRollAtt"};
    ControlRef<QLineEdit> txtLevel{this, "txtLevel"}, txtHitPoints{this, "txtHitPoints"},
        txtGold{this, "txtGold"};
    // Base score, race modifier and modified score of each attribute.
    ControlRef<QLineEdit> txtBaseStr{this, "txtBaseStr"}, txtStrModifier{this, "txtStrModifier"},
        txtStrMod{this, "txtStrMod"};
    ControlRef<QLineEdit> txtBaseDex{this, "txtBaseDex"}, txtDexModifier{this, "txtDexModifier"},
        txtDexMod{this, "txtDexMod"};
    ControlRef<QLineEdit> txtBaseCon{this, "txtBaseCon"}, txtConModifier{this, "txtConModifier"},
        txtConMod{this, "txtConMod"};
    ControlRef<QLineEdit> txtBaseWis{this, "txtBaseWis"}, txtWisModifier{this, "txtWisModifier"},
        txtWisMod{this, "txtWisMod"};
    ControlRef<QLineEdit> txtBaseInt{this, "txtBaseInt"}, txtIntModifier{this, "txtIntModifier"},
        txtIntMod{this, "txtIntMod"};
    ControlRef<QLineEdit> txtBaseCha{this, "txtBaseCha"}, txtChaModifier{this, "txtChaModifier"},
        txtChaMod{this, "txtChaMod"};

    // One attribute's boxes: base score, race modifier, modified score.
    struct AttributeBoxes {
        ControlRef<QLineEdit> NewD20View::*base;
        ControlRef<QLineEdit> NewD20View::*modifier;
        ControlRef<QLineEdit> NewD20View::*modified;
    };
    // In roll order: Str, Dex, Con, Wis, Int, Cha.
    static const AttributeBoxes Attributes[6];
};

// clang-format off
inline constexpr NewD20View::AttributeBoxes NewD20View::Attributes[6] = {
    {&NewD20View::txtBaseStr, &NewD20View::txtStrModifier, &NewD20View::txtStrMod},
    {&NewD20View::txtBaseDex, &NewD20View::txtDexModifier, &NewD20View::txtDexMod},
    {&NewD20View::txtBaseCon, &NewD20View::txtConModifier, &NewD20View::txtConMod},
    {&NewD20View::txtBaseWis, &NewD20View::txtWisModifier, &NewD20View::txtWisMod},
    {&NewD20View::txtBaseInt, &NewD20View::txtIntModifier, &NewD20View::txtIntMod},
    {&NewD20View::txtBaseCha, &NewD20View::txtChaModifier, &NewD20View::txtChaMod},
};
// clang-format on

// The sheet's controls by name: its design rows refer to them, and so does code that finds them on
// the open sheet.
inline constexpr NewD20View frmNewD20;

// What a roll keeps across closing and reopening the sheet; only intGold is read back by a roll.
struct NewD20Rolls {
    std::int16_t intBaseStr = 0, intBaseDex = 0, intBaseCon = 0, intBaseWis = 0, intBaseInt = 0,
                 intBaseCha = 0;
    std::int16_t intStrModifier = 0, intDexModifier = 0, intConModifier = 0, intWisModifier = 0,
                 intIntModifier = 0, intChaModifier = 0;
    std::int16_t intLevel = 0;
    std::int16_t intGold = 0;
};

class NewD20Form : public Form {
    Q_OBJECT
public:
    NewD20Form();
    static const WindowDesign& formDesign(); // in newd20design.cpp

protected:
    void connectHandlers() override;
    void Form_Load() override;

private:
    void cmbRace_click();
    void cmdRollAtt_Click();

    NewD20Rolls kept_;
    NewD20View ui;
};

} // namespace qg
