#pragma once
// The character sheet for the setting's own rules.

#include "core/form.h"
#include "setting/rules/queltables.h"

namespace qg {

// The sheet's controls that code reads, writes or binds.
namespace frmNewQuel {
constexpr Control<QComboBox> cmbRace{"cmbRace"}, cmbArchtype{"cmbArchtype"},
    cmbLangSelection{"cmbLangSelection"};
// The attribute block, in the order of an archetype row.
constexpr Control<QLineEdit> txtStr{"txtStr"}, txtDex{"txtDex"}, txtPer{"txtPer"}, txtCha{"txtCha"},
    txtInt{"txtInt"}, txtWil{"txtWil"}, txtSpd{"txtSpd"}, txtCon{"txtCon"}, txtCombat{"txtCombat"},
    txtMagic{"txtMagic"}, txtHitPoints{"txtHitPoints"};
// The name box of each language row.
constexpr Control<QLineEdit> txtLang1{"txtLang1"}, txtLang2{"txtLang2"}, txtLang3{"txtLang3"},
    txtLang4{"txtLang4"}, txtLang5{"txtLang5"}, txtLang6{"txtLang6"}, txtLang7{"txtLang7"},
    txtLang8{"txtLang8"}, txtLang9{"txtLang9"}, txtLang10{"txtLang10"}, txtLang11{"txtLang11"},
    txtLang12{"txtLang12"};
} // namespace frmNewQuel

// The sheet's controls as its code reaches them, while the sheet is open.
struct NewQuelView {
    QComboBox *cmbRace = nullptr, *cmbArchtype = nullptr, *cmbLangSelection = nullptr;
    // The attribute block, in the order of an archetype row.
    QLineEdit* attributeBoxes[quel::AttributeCount] = {};
    // The name box of each language row, row 1 first.
    QLineEdit* languageNameBoxes[12] = {};
};

class NewQuelForm : public Form {
    Q_OBJECT
public:
    NewQuelForm();
    static const WindowDesign& formDesign(); // in newqueldesign.cpp

    // The message shown when a language is picked while every language row holds text.
    static const QString LanguagesFullMessage;

protected:
    void bindView() override;
    void connectHandlers() override;
    void Form_Load() override;

private:
    void cmbRace_click();
    void cmbArchtype_click();
    void cmbLangSelection_click();

    NewQuelView ui;
};

} // namespace qg
