#include "d20/newd20form.h"

#include "core/combos.h"
#include "core/controls.h"
#include "core/numbertext.h"
#include "core/platform.h"
#include "d20/d20rules.h"
#include "d20/d20tables.h"

#include <QComboBox>
#include <QPushButton>
#include <vector>

namespace qg {

namespace {

using enum ControlKind;

constexpr FontDesign GoldFont{"MS Sans Serif", 9.75};

// Listed so that the stray boxes on the window lie behind the character frame.
// clang-format off
constexpr ControlDesign Controls[] = {
    // name              kind       text                     Left   Top  Width Height Tab container
    {"frmInventory",     Frame,     "Inventory",             10200,  240, 4815, 9975, 50},
    {"txtWieght",        TextBox,   "",                       4200, 1200, 1215,  285, 14},
    {"Label2",           Label,     "Label2",                 7080, 5280, 1215,  495, 10},
    {"List2",            ListBox,   "",                       5160, 5400, 4095, 2010, 45},
    {"frmCharInfo",      Frame,     "Character Information",   120,  480, 9735, 10095, 0},

    {"txtInventory",     TextBox,   "",                        120,  360, 4575, 9375, 51, "frmInventory"},

    {"lblName",          Label,     "Name",                    240,  360,  420,  195,  1, "frmCharInfo"},
    {"txtName",          TextBox,   "",                        840,  360, 2295,  285,  3, "frmCharInfo"},
    {"lblRace",          Label,     "Race",                   3360,  360,  390,  195,  2, "frmCharInfo"},
    {"cmbRace",          ComboList, "",                       3960,  360, 2415,  315, 48, "frmCharInfo"},
    {"lblClass",         Label,     "Class",                  6600,  360,  375,  195,  4, "frmCharInfo"},
    {"cmbClass",         ComboBox,  "Class",                  7200,  360, 2055,  315,  5, "frmCharInfo"},
    {"lblAge",           Label,     "Age",                     240,  840,  285,  195,  6, "frmCharInfo"},
    {"txtAge",           TextBox,   "",                        840,  840,  855,  285, 12, "frmCharInfo"},
    {"lblHight",         Label,     "Hight",                  1920,  840,  375,  195,  7, "frmCharInfo"},
    {"txtHight",         TextBox,   "",                       2520,  840,  855,  285, 13, "frmCharInfo"},
    {"lblWieght",        Label,     "Wieght",                 3600,  840,  510,  195,  8, "frmCharInfo"},
    {"Text16",           TextBox,   "",                       4320,  840,  855,  285, 49, "frmCharInfo"},
    {"lblExp",           Label,     "Exp",                    5400,  840,  270,  195,  9, "frmCharInfo"},
    {"txtExp",           TextBox,   "",                       5760,  840, 1095,  285, 15, "frmCharInfo"},
    {"lblLevel",         Label,     "Level",                  7080,  840,  390,  195, 11, "frmCharInfo"},
    {"txtLevel",         TextBox,   "",                       7800,  840, 1215,  285, 16, "frmCharInfo"},
    {"lblCharSex",       Label,     "Sex",                     240, 1200, 1215,  255, 66, "frmCharInfo"},
    {"cmbSex",           ComboBox,  "Sex",                     840, 1200,  855,  315, 64, "frmCharInfo"},
    {"lblHair",          Label,     "Hair",                   1920, 1200,  615,  255, 68, "frmCharInfo"},
    {"Text1",            TextBox,   "",                       2520, 1200,  855,  285, 67, "frmCharInfo"},
    {"frmDesc",          Frame,     "Character Description",  3720, 1320, 5775, 3135, 43, "frmCharInfo"},
    {"frmAttributes",    Frame,     "Attributes",              240, 1560, 3255, 3255, 17, "frmCharInfo"},
    {"frmWeapons",       Frame,     "Weapons ",               5040, 4560, 4455, 1935, 46, "frmCharInfo"},
    {"frameArmor",       Frame,     "Armor",                   240, 4800, 4575, 1935, 52, "frmCharInfo"},
    {"Wealth",           Frame,     "Wealth",                  240, 6720, 4575, 1575, 62, "frmCharInfo"},

    {"txtCharDesc",      TextBox,   "",                        120,  240, 5535, 2775, 44, "frmDesc"},

    {"txtWeapons",       TextBox,   "",                        120,  240, 4215, 1575, 47, "frmWeapons"},

    {"lblGoldLum",       Label,     "Gold Lumens",             120,  240, 1185,  240, 65, "Wealth", GoldFont},
    {"txtGold",          TextBox,   "",                       1440,  240, 1455,  285, 63, "Wealth"},

    {"lblBase",          Label,     "Base",                    840,  120,  360,  195, 25, "frmAttributes"},
    {"Label1",           Label,     "Modifier",               1560,  120,  735,  255, 54, "frmAttributes"},
    {"lblMod",           Label,     "Modified",               2400,  120,  615,  255, 26, "frmAttributes"},
    {"lblStr",           Label,     "Str",                     120,  360,  195,  195, 18, "frmAttributes"},
    {"txtBaseStr",       TextBox,   "",                        720,  360,  615,  285, 24, "frmAttributes"},
    {"txtStrModifier",   TextBox,   "",                       1560,  360,  615,  285, 27, "frmAttributes"},
    {"txtStrMod",        TextBox,   "",                       2400,  360,  615,  285, 55, "frmAttributes"},
    {"lblCon",           Label,     "Con",                     120,  720,  285,  195, 19, "frmAttributes"},
    {"txtBaseCon",       TextBox,   "",                        720,  720,  615,  285, 28, "frmAttributes"},
    {"txtConModifier",   TextBox,   "",                       1560,  720,  615,  285, 29, "frmAttributes"},
    {"txtConMod",        TextBox,   "",                       2400,  720,  615,  285, 56, "frmAttributes"},
    {"lblDex",           Label,     "Dex",                     120, 1080,  285,  195, 20, "frmAttributes"},
    {"txtBaseDex",       TextBox,   "",                        720, 1080,  615,  285, 30, "frmAttributes"},
    {"txtDexModifier",   TextBox,   "",                       1560, 1080,  615,  285, 31, "frmAttributes"},
    {"txtDexMod",        TextBox,   "",                       2400, 1080,  615,  285, 57, "frmAttributes"},
    {"lblInt",           Label,     "Int",                     120, 1440,  180,  195, 21, "frmAttributes"},
    {"txtBaseInt",       TextBox,   "",                        720, 1440,  615,  285, 32, "frmAttributes"},
    {"txtIntModifier",   TextBox,   "",                       1560, 1440,  615,  285, 33, "frmAttributes"},
    {"txtIntMod",        TextBox,   "",                       2400, 1440,  615,  285, 58, "frmAttributes"},
    {"lblWis",           Label,     "Wis",                     120, 1800,  270,  195, 22, "frmAttributes"},
    {"txtBaseWis",       TextBox,   "",                        720, 1800,  615,  285, 34, "frmAttributes"},
    {"txtWisModifier",   TextBox,   "",                       1560, 1800,  615,  285, 35, "frmAttributes"},
    {"txtWisMod",        TextBox,   "",                       2400, 1800,  615,  285, 59, "frmAttributes"},
    {"lblCha",           Label,     "Cha",                     120, 2160,  285,  195, 23, "frmAttributes"},
    {"txtBaseCha",       TextBox,   "",                        720, 2160,  615,  285, 36, "frmAttributes"},
    {"txtChaModifier",   TextBox,   "",                       1560, 2160,  615,  285, 37, "frmAttributes"},
    {"txtChaMod",        TextBox,   "",                       2400, 2160,  615,  285, 60, "frmAttributes"},
    {"lblAC",            Label,     "AC",                      120, 2520,  210,  195, 38, "frmAttributes"},
    {"txtBaseAc",        TextBox,   "",                        720, 2520,  615,  285, 40, "frmAttributes"},
    {"txtAVModifier",    TextBox,   "",                       1560, 2520,  615,  285, 41, "frmAttributes"},
    {"txtACMod",         TextBox,   "",                       2400, 2520,  615,  285, 61, "frmAttributes"},
    {"lblHitPoints",     Label,     "Hit Points",              120, 2880,  675,  195, 39, "frmAttributes"},
    {"txtHitPoints",     TextBox,   "",                        960, 2880, 1215,  285, 42, "frmAttributes"},
    {"cmdRollAtt",       Button,    "ROLL!",                  2280, 2880,  855,  255, 53, "frmAttributes"},
};

// What a screen reader says for each input: its label, and for the attribute grid the row and
// the column heading.
constexpr SpokenName SpokenNames[] = {
    // control           name                      label tied to it
    {"txtName",          "Name",                   "lblName"},
    {"cmbRace",          "Race",                   "lblRace"},
    {"cmbClass",         "Class",                  "lblClass"},
    {"txtAge",           "Age",                    "lblAge"},
    {"txtHight",         "Hight",                  "lblHight"},
    {"Text16",           "Wieght",                 "lblWieght"},
    {"txtExp",           "Exp",                    "lblExp"},
    {"txtLevel",         "Level",                  "lblLevel"},
    {"cmbSex",           "Sex",                    "lblCharSex"},
    {"Text1",            "Hair",                   "lblHair"},
    // The stray box and list behind the character frame: no label of their own, nothing uses them.
    {"txtWieght",        "Wieght, spare box"},
    {"List2",            "Spare list"},
    {"txtCharDesc",      "Character Description"},
    {"txtWeapons",       "Weapons"},
    {"txtGold",          "Gold Lumens",            "lblGoldLum"},
    {"txtInventory",     "Inventory"},
    {"txtBaseStr",       "Str Base"},
    {"txtStrModifier",   "Str Modifier"},
    {"txtStrMod",        "Str Modified"},
    {"txtBaseCon",       "Con Base"},
    {"txtConModifier",   "Con Modifier"},
    {"txtConMod",        "Con Modified"},
    {"txtBaseDex",       "Dex Base"},
    {"txtDexModifier",   "Dex Modifier"},
    {"txtDexMod",        "Dex Modified"},
    {"txtBaseInt",       "Int Base"},
    {"txtIntModifier",   "Int Modifier"},
    {"txtIntMod",        "Int Modified"},
    {"txtBaseWis",       "Wis Base"},
    {"txtWisModifier",   "Wis Modifier"},
    {"txtWisMod",        "Wis Modified"},
    {"txtBaseCha",       "Cha Base"},
    {"txtChaModifier",   "Cha Modifier"},
    {"txtChaMod",        "Cha Modified"},
    {"txtBaseAc",        "AC Base"},
    {"txtAVModifier",    "AC Modifier"},
    {"txtACMod",         "AC Modified"},
    {"txtHitPoints",     "Hit Points",             "lblHitPoints"},
};

constexpr MenuDesign Menus[] = {
    {"mnuSkills",    "&Skills",    0, "frmSkillD20"},
    {"mnuSpells",    "S&pells",    0, "frmSpellD20"},
    {"mnuEquipment", "&Equipment", 0, "frmEquipmentD20"},
};
// clang-format on

const WindowDesign Design{"frmNewD20",
                          "New D20 Character",
                          WindowKind::Child,
                          Border::Sizable,
                          OpenState::Maximized,
                          StartPosition::PlacedByMain,
                          10200,
                          10500,
                          Controls,
                          Menus,
                          NoColour,
                          SpokenNames};

// One row per attribute in roll order: the boxes and the values the roll keeps.
struct AttributeRow {
    const char* baseBox;
    const char* modifierBox;
    const char* modifiedBox;
    std::int16_t NewD20Form::*base;
    std::int16_t NewD20Form::*modifier;
};

constexpr AttributeRow Attributes[] = {
    {"txtBaseStr", "txtStrModifier", "txtStrMod", &NewD20Form::intBaseStr, &NewD20Form::intStrModifier},
    {"txtBaseDex", "txtDexModifier", "txtDexMod", &NewD20Form::intBaseDex, &NewD20Form::intDexModifier},
    {"txtBaseCon", "txtConModifier", "txtConMod", &NewD20Form::intBaseCon, &NewD20Form::intConModifier},
    {"txtBaseWis", "txtWisModifier", "txtWisMod", &NewD20Form::intBaseWis, &NewD20Form::intWisModifier},
    {"txtBaseInt", "txtIntModifier", "txtIntMod", &NewD20Form::intBaseInt, &NewD20Form::intIntModifier},
    {"txtBaseCha", "txtChaModifier", "txtChaMod", &NewD20Form::intBaseCha, &NewD20Form::intChaModifier},
};
static_assert(std::size(Attributes) == d20::AttributeCount);

} // namespace

NewD20Form::NewD20Form() : Form(Design) {}

const WindowDesign& NewD20Form::formDesign() {
    return Design;
}

void NewD20Form::connectHandlers() {
    on<QComboBox>("cmbRace", &QComboBox::activated, "cmbRace_click", [this] { cmbRace_click(); });
    on<QPushButton>("cmdRollAtt", &QPushButton::clicked, "cmdRollAtt_Click", [this] { cmdRollAtt_Click(); });
}

void NewD20Form::Form_Load() {
    // An opaque frame hides the stray boxes lying behind it. The two that keep a place in the Tab
    // order show, above the frame, only while they have the focus, so that what is typed into them
    // is seen; hidden, a screen reader does not take them for showing either.
    if (QWidget* frame = control("frmCharInfo"))
        frame->setAutoFillBackground(true);
    for (const char* stray : {"txtWieght", "List2"})
        if (QWidget* w = control(stray))
            Surface::showOnlyWhileFocused(w);
    if (QWidget* label = control("Label2"))
        label->hide();
    appendItems(control<QComboBox>("cmbRace"), d20::raceNames());
}

void NewD20Form::cmbRace_click() {
    auto* classes = control<QComboBox>("cmbClass");
    auto* sexes = control<QComboBox>("cmbSex");
    clearCombo(classes);
    clearCombo(sexes);
    const d20::Race* race = d20::findRace(text("cmbRace"));
    if (!race)
        return;
    appendItems(classes, d20::classList(*race));
    for (int i = 0; i < d20::AttributeCount; ++i)
        setText(Attributes[i].modifierBox, numberText(race->modifiers[size_t(i)]));
    appendItems(sexes, d20::sexList(*race));
}

void NewD20Form::cmdRollAtt_Click() {
    if (text("cmbClass").isEmpty()) {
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

    const QString level = text("txtLevel");
    if (level.isEmpty()) {
        intLevel = 1;
        setText("txtLevel", numberText(intLevel));
    } else {
        intLevel = toInt16(level);
    }

    if (const d20::ClassRoll* roll = d20::findClassRoll(text("cmbClass"))) {
        const d20::Race* race = d20::findRace(text("cmbRace"));
        const float u = platform().draw();
        const float v = platform().draw();
        const float points = d20::hitPoints(*roll, race, intLevel, u, v);
        setText("txtHitPoints", numberText(static_cast<long long>(points)));
        std::vector<float> draws;
        for (int i = 0; i < roll->n; ++i)
            draws.push_back(platform().draw());
        intGold = d20::wealth(*roll, draws);
    }

    setText("txtGold", numberText(add16(intGold, d20::raceBonus(text("cmbRace")))));
}

} // namespace qg
