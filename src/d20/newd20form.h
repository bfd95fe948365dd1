#pragma once
// The D20 character sheet: race selection fills the class and sex lists and the modifiers,
// ROLL! rolls the scores, level, hit points and wealth.

#include "core/form.h"

#include <cstdint>

namespace qg {

// The sheet's controls that code reads, writes or binds.
namespace frmNewD20 {
constexpr Control<Frame> frmCharInfo{"frmCharInfo"};
// The stray boxes lying behind the character frame.
constexpr Control<QLineEdit> txtWieght{"txtWieght"};
constexpr Control<QListWidget> List2{"List2"};
constexpr Control<Label> Label2{"Label2"};
constexpr Control<QComboBox> cmbRace{"cmbRace"}, cmbClass{"cmbClass"}, cmbSex{"cmbSex"};
constexpr Control<QPushButton> cmdRollAtt{"cmdRollAtt"};
constexpr Control<QLineEdit> txtLevel{"txtLevel"}, txtHitPoints{"txtHitPoints"}, txtGold{"txtGold"};
// Base score, race modifier and modified score of each attribute.
constexpr Control<QLineEdit> txtBaseStr{"txtBaseStr"}, txtStrModifier{"txtStrModifier"},
    txtStrMod{"txtStrMod"};
constexpr Control<QLineEdit> txtBaseDex{"txtBaseDex"}, txtDexModifier{"txtDexModifier"},
    txtDexMod{"txtDexMod"};
constexpr Control<QLineEdit> txtBaseCon{"txtBaseCon"}, txtConModifier{"txtConModifier"},
    txtConMod{"txtConMod"};
constexpr Control<QLineEdit> txtBaseWis{"txtBaseWis"}, txtWisModifier{"txtWisModifier"},
    txtWisMod{"txtWisMod"};
constexpr Control<QLineEdit> txtBaseInt{"txtBaseInt"}, txtIntModifier{"txtIntModifier"},
    txtIntMod{"txtIntMod"};
constexpr Control<QLineEdit> txtBaseCha{"txtBaseCha"}, txtChaModifier{"txtChaModifier"},
    txtChaMod{"txtChaMod"};
} // namespace frmNewD20

// The sheet's controls as its code reaches them, while the sheet is open.
struct NewD20View {
    Frame* frmCharInfo = nullptr;
    QLineEdit* txtWieght = nullptr;
    QListWidget* List2 = nullptr;
    Label* Label2 = nullptr;
    QComboBox *cmbRace = nullptr, *cmbClass = nullptr, *cmbSex = nullptr;
    QPushButton* cmdRollAtt = nullptr;
    QLineEdit *txtLevel = nullptr, *txtHitPoints = nullptr, *txtGold = nullptr;
    // Base score, race modifier and modified score of each attribute.
    QLineEdit *txtBaseStr = nullptr, *txtStrModifier = nullptr, *txtStrMod = nullptr;
    QLineEdit *txtBaseDex = nullptr, *txtDexModifier = nullptr, *txtDexMod = nullptr;
    QLineEdit *txtBaseCon = nullptr, *txtConModifier = nullptr, *txtConMod = nullptr;
    QLineEdit *txtBaseWis = nullptr, *txtWisModifier = nullptr, *txtWisMod = nullptr;
    QLineEdit *txtBaseInt = nullptr, *txtIntModifier = nullptr, *txtIntMod = nullptr;
    QLineEdit *txtBaseCha = nullptr, *txtChaModifier = nullptr, *txtChaMod = nullptr;
};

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
    void bindView() override;
    void connectHandlers() override;
    void Form_Load() override;

private:
    void cmbRace_click();
    void cmdRollAtt_Click();

    NewD20Rolls kept_;
    NewD20View ui;
};

} // namespace qg
