#pragma once
// The character sheet for the setting's own rules.

#include "core/form.h"

#include "setting/rules/queltables.h"
#include <QComboBox>
#include <QLineEdit>

namespace qg {

// The sheet's controls that code reaches, bound while the sheet is open.
struct NewQuelView : FormView {
    ControlRef<QComboBox> cmbRace{this, "cmbRace"}, cmbArchtype{this, "cmbArchtype"},
        cmbLangSelection{this, "cmbLangSelection"};
    // The attribute block.
    ControlRef<QLineEdit> txtStr{this, "txtStr"}, txtDex{this, "txtDex"}, txtPer{this, "txtPer"},
        txtCha{this, "txtCha"}, txtInt{this, "txtInt"}, txtWil{this, "txtWil"}, txtSpd{this, "txtSpd"},
        txtCon{this, "txtCon"}, txtCombat{this, "txtCombat"}, txtMagic{this, "txtMagic"},
        txtHitPoints{this, "txtHitPoints"};
    // The name box of each language row.
    ControlRef<QLineEdit> txtLang1{this, "txtLang1"}, txtLang2{this, "txtLang2"}, txtLang3{this, "txtLang3"},
        txtLang4{this, "txtLang4"}, txtLang5{this, "txtLang5"}, txtLang6{this, "txtLang6"},
        txtLang7{this, "txtLang7"}, txtLang8{this, "txtLang8"}, txtLang9{this, "txtLang9"},
        txtLang10{this, "txtLang10"}, txtLang11{this, "txtLang11"}, txtLang12{this, "txtLang12"};

    using Box = ControlRef<QLineEdit> NewQuelView::*;
    // The attribute block in the order of an archetype row.
    static const Box AttributeBoxes[quel::AttributeCount];
    // The language name boxes, row 1 first.
    static const Box LanguageNameBoxes[12];
};

inline constexpr NewQuelView::Box NewQuelView::AttributeBoxes[quel::AttributeCount] = {
    &NewQuelView::txtStr,    &NewQuelView::txtDex,   &NewQuelView::txtPer,       &NewQuelView::txtCha,
    &NewQuelView::txtInt,    &NewQuelView::txtWil,   &NewQuelView::txtSpd,       &NewQuelView::txtCon,
    &NewQuelView::txtCombat, &NewQuelView::txtMagic, &NewQuelView::txtHitPoints,
};
inline constexpr NewQuelView::Box NewQuelView::LanguageNameBoxes[12] = {
    &NewQuelView::txtLang1, &NewQuelView::txtLang2,  &NewQuelView::txtLang3,  &NewQuelView::txtLang4,
    &NewQuelView::txtLang5, &NewQuelView::txtLang6,  &NewQuelView::txtLang7,  &NewQuelView::txtLang8,
    &NewQuelView::txtLang9, &NewQuelView::txtLang10, &NewQuelView::txtLang11, &NewQuelView::txtLang12,
};

// The sheet's controls by name: its design rows refer to them, and so does code that finds them on
// the open sheet.
inline constexpr NewQuelView frmNewQuel;

class NewQuelForm : public Form {
    Q_OBJECT
public:
    NewQuelForm();
    static const WindowDesign& formDesign(); // in newqueldesign.cpp

    // The message shown when a language is picked while every language row holds text.
    static const QString LanguagesFullMessage;

protected:
    void connectHandlers() override;
    void Form_Load() override;

private:
    void cmbRace_click();
    void cmbArchtype_click();
    void cmbLangSelection_click();

    NewQuelView ui;
};

} // namespace qg
