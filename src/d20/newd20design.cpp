// The D20 sheet's design: its controls, its menu and the names a screen reader gives its inputs.
#include "d20/newd20form.h"

namespace qg {

namespace {

// The sheet's own controls, as the rows name them.
constexpr const NewD20View& ui = frmNewD20;

// Frames that only the rows of this file refer to; ui supplies the controls kept in NewD20View.
// frmInventory stands on the window and the other five in ui.frmCharInfo, so offsets add up:
// ui.txtBaseStr at 720, 360 in frmAttributes at 240, 1560 in ui.frmCharInfo at 120, 480 appears at
// 1080, 2400 on the window, and moving a frame carries its contents along. In the attribute grid a
// field's left edge gives its column: 720 is Base, 1560 Modifier and 2400 Modified, so
// ui.txtStrModifier and ui.txtStrMod are different fields. Tab numbers take Base and Modifier row
// by row, then Modified.
constexpr Control<Frame> frmInventory{"frmInventory"}, frmDesc{"frmDesc"}, frmAttributes{"frmAttributes"},
    frmWeapons{"frmWeapons"}, frameArmor{"frameArmor"}, Wealth{"Wealth"};

// Only lblGoldLum takes this font, through withFont(). A larger one must still fit its row: the
// label starts at 120 and is 1185 wide, ending at 1305, and ui.txtGold starts at 1440, which
// leaves 135. The table below numbers its tabs from 0 to 68 across all frames with no gap and no
// repeat, so a new control takes 69 or shifts those after it. The order of the rows is a separate
// matter: ui.txtWieght, ui.Label2 and ui.List2 must precede ui.frmCharInfo, whose area from 120 to
// 9855 across and 480 to 10575 down covers them.
constexpr FontDesign GoldFont{"MS Sans Serif", 9.75};

// Listed so that the stray boxes on the window lie behind the character frame.
// clang-format off
constexpr ControlDesign Controls[] = {
    //         name              text                       Left   Top  Width Height Tab
    frame(     frmInventory,     "Inventory",              10200,  240, 4815,  9975, 50),
    textBox(   ui.txtWieght,     "",                        4200, 1200, 1215,   285, 14),
    label(     ui.Label2,        "Label2",                  7080, 5280, 1215,   495, 10),
    listBox(   ui.List2,         "",                        5160, 5400, 4095,  2010, 45),
    frame(     ui.frmCharInfo,   "Character Information",    120,  480, 9735, 10095,  0),

    textBox(   "txtInventory",   "",                         120,  360, 4575,  9375, 51).in(frmInventory),

    label(     "lblName",        "Name",                     240,  360,  420,   195,  1).in(ui.frmCharInfo),
    textBox(   "txtName",        "",                         840,  360, 2295,   285,  3).in(ui.frmCharInfo),
    label(     "lblRace",        "Race",                    3360,  360,  390,   195,  2).in(ui.frmCharInfo),
    comboList( ui.cmbRace,       "",                        3960,  360, 2415,   315, 48).in(ui.frmCharInfo),
    label(     "lblClass",       "Class",                   6600,  360,  375,   195,  4).in(ui.frmCharInfo),
    comboBox(  ui.cmbClass,      "Class",                   7200,  360, 2055,   315,  5).in(ui.frmCharInfo),
    label(     "lblAge",         "Age",                      240,  840,  285,   195,  6).in(ui.frmCharInfo),
    textBox(   "txtAge",         "",                         840,  840,  855,   285, 12).in(ui.frmCharInfo),
    label(     "lblHight",       "Hight",                   1920,  840,  375,   195,  7).in(ui.frmCharInfo),
    textBox(   "txtHight",       "",                        2520,  840,  855,   285, 13).in(ui.frmCharInfo),
    label(     "lblWieght",      "Wieght",                  3600,  840,  510,   195,  8).in(ui.frmCharInfo),
    textBox(   "Text16",         "",                        4320,  840,  855,   285, 49).in(ui.frmCharInfo),
    label(     "lblExp",         "Exp",                     5400,  840,  270,   195,  9).in(ui.frmCharInfo),
    textBox(   "txtExp",         "",                        5760,  840, 1095,   285, 15).in(ui.frmCharInfo),
    label(     "lblLevel",       "Level",                   7080,  840,  390,   195, 11).in(ui.frmCharInfo),
    textBox(   ui.txtLevel,      "",                        7800,  840, 1215,   285, 16).in(ui.frmCharInfo),
    label(     "lblCharSex",     "Sex",                      240, 1200, 1215,   255, 66).in(ui.frmCharInfo),
    comboBox(  ui.cmbSex,        "Sex",                      840, 1200,  855,   315, 64).in(ui.frmCharInfo),
    label(     "lblHair",        "Hair",                    1920, 1200,  615,   255, 68).in(ui.frmCharInfo),
    textBox(   "Text1",          "",                        2520, 1200,  855,   285, 67).in(ui.frmCharInfo),
    frame(     frmDesc,          "Character Description",   3720, 1320, 5775,  3135, 43).in(ui.frmCharInfo),
    frame(     frmAttributes,    "Attributes",               240, 1560, 3255,  3255, 17).in(ui.frmCharInfo),
    frame(     frmWeapons,       "Weapons ",                5040, 4560, 4455,  1935, 46).in(ui.frmCharInfo),
    frame(     frameArmor,       "Armor",                    240, 4800, 4575,  1935, 52).in(ui.frmCharInfo),
    frame(     Wealth,           "Wealth",                   240, 6720, 4575,  1575, 62).in(ui.frmCharInfo),

    textBox(   "txtCharDesc",    "",                         120,  240, 5535,  2775, 44).in(frmDesc),

    textBox(   "txtWeapons",     "",                         120,  240, 4215,  1575, 47).in(frmWeapons),

    label(     "lblGoldLum",     "Gold Lumens",              120,  240, 1185,   240, 65).in(Wealth).withFont(GoldFont),
    textBox(   ui.txtGold,       "",                        1440,  240, 1455,   285, 63).in(Wealth),

    label(     "lblBase",        "Base",                     840,  120,  360,   195, 25).in(frmAttributes),
    label(     "Label1",         "Modifier",                1560,  120,  735,   255, 54).in(frmAttributes),
    label(     "lblMod",         "Modified",                2400,  120,  615,   255, 26).in(frmAttributes),
    label(     "lblStr",         "Str",                      120,  360,  195,   195, 18).in(frmAttributes),
    textBox(   ui.txtBaseStr,    "",                         720,  360,  615,   285, 24).in(frmAttributes),
    textBox(   ui.txtStrModifier,   "",                        1560,  360,  615,   285, 27).in(frmAttributes),
    textBox(   ui.txtStrMod,     "",                        2400,  360,  615,   285, 55).in(frmAttributes),
    label(     "lblCon",         "Con",                      120,  720,  285,   195, 19).in(frmAttributes),
    textBox(   ui.txtBaseCon,    "",                         720,  720,  615,   285, 28).in(frmAttributes),
    textBox(   ui.txtConModifier,   "",                        1560,  720,  615,   285, 29).in(frmAttributes),
    textBox(   ui.txtConMod,     "",                        2400,  720,  615,   285, 56).in(frmAttributes),
    label(     "lblDex",         "Dex",                      120, 1080,  285,   195, 20).in(frmAttributes),
    textBox(   ui.txtBaseDex,    "",                         720, 1080,  615,   285, 30).in(frmAttributes),
    textBox(   ui.txtDexModifier,   "",                        1560, 1080,  615,   285, 31).in(frmAttributes),
    textBox(   ui.txtDexMod,     "",                        2400, 1080,  615,   285, 57).in(frmAttributes),
    label(     "lblInt",         "Int",                      120, 1440,  180,   195, 21).in(frmAttributes),
    textBox(   ui.txtBaseInt,    "",                         720, 1440,  615,   285, 32).in(frmAttributes),
    textBox(   ui.txtIntModifier,   "",                        1560, 1440,  615,   285, 33).in(frmAttributes),
    textBox(   ui.txtIntMod,     "",                        2400, 1440,  615,   285, 58).in(frmAttributes),
    label(     "lblWis",         "Wis",                      120, 1800,  270,   195, 22).in(frmAttributes),
    textBox(   ui.txtBaseWis,    "",                         720, 1800,  615,   285, 34).in(frmAttributes),
    textBox(   ui.txtWisModifier,   "",                        1560, 1800,  615,   285, 35).in(frmAttributes),
    textBox(   ui.txtWisMod,     "",                        2400, 1800,  615,   285, 59).in(frmAttributes),
    label(     "lblCha",         "Cha",                      120, 2160,  285,   195, 23).in(frmAttributes),
    textBox(   ui.txtBaseCha,    "",                         720, 2160,  615,   285, 36).in(frmAttributes),
    textBox(   ui.txtChaModifier,   "",                        1560, 2160,  615,   285, 37).in(frmAttributes),
    textBox(   ui.txtChaMod,     "",                        2400, 2160,  615,   285, 60).in(frmAttributes),
    label(     "lblAC",          "AC",                       120, 2520,  210,   195, 38).in(frmAttributes),
    textBox(   "txtBaseAc",      "",                         720, 2520,  615,   285, 40).in(frmAttributes),
    textBox(   "txtAVModifier",  "",                        1560, 2520,  615,   285, 41).in(frmAttributes),
    textBox(   "txtACMod",       "",                        2400, 2520,  615,   285, 61).in(frmAttributes),
    label(     "lblHitPoints",   "Hit Points",               120, 2880,  675,   195, 39).in(frmAttributes),
    textBox(   ui.txtHitPoints,  "",                         960, 2880, 1215,   285, 42).in(frmAttributes),
    button(    ui.cmdRollAtt,    "ROLL!",                   2280, 2880,  855,   255, 53).in(frmAttributes),
};

// What a screen reader says for each input: its label, and for the attribute grid the row and
// the column heading.
constexpr SpokenName SpokenNames[] = {
    // control           name                      label tied to it
    {"txtName",          "Name",                   "lblName"},
    {ui.cmbRace,         "Race",                   "lblRace"},
    {ui.cmbClass,        "Class",                  "lblClass"},
    {"txtAge",           "Age",                    "lblAge"},
    {"txtHight",         "Hight",                  "lblHight"},
    {"Text16",           "Wieght",                 "lblWieght"},
    {"txtExp",           "Exp",                    "lblExp"},
    {ui.txtLevel,        "Level",                  "lblLevel"},
    {ui.cmbSex,          "Sex",                    "lblCharSex"},
    {"Text1",            "Hair",                   "lblHair"},
    // The stray box and list behind the character frame: no label of their own, nothing uses them.
    {ui.txtWieght,       "Wieght, spare box"},
    {ui.List2,           "Spare list"},
    {"txtCharDesc",      "Character Description"},
    {"txtWeapons",       "Weapons"},
    {ui.txtGold,         "Gold Lumens",            "lblGoldLum"},
    {"txtInventory",     "Inventory"},
    {ui.txtBaseStr,      "Str Base"},
    {ui.txtStrModifier,  "Str Modifier"},
    {ui.txtStrMod,       "Str Modified"},
    {ui.txtBaseCon,      "Con Base"},
    {ui.txtConModifier,  "Con Modifier"},
    {ui.txtConMod,       "Con Modified"},
    {ui.txtBaseDex,      "Dex Base"},
    {ui.txtDexModifier,  "Dex Modifier"},
    {ui.txtDexMod,       "Dex Modified"},
    {ui.txtBaseInt,      "Int Base"},
    {ui.txtIntModifier,  "Int Modifier"},
    {ui.txtIntMod,       "Int Modified"},
    {ui.txtBaseWis,      "Wis Base"},
    {ui.txtWisModifier,  "Wis Modifier"},
    {ui.txtWisMod,       "Wis Modified"},
    {ui.txtBaseCha,      "Cha Base"},
    {ui.txtChaModifier,  "Cha Modifier"},
    {ui.txtChaMod,       "Cha Modified"},
    {"txtBaseAc",        "AC Base"},
    {"txtAVModifier",    "AC Modifier"},
    {"txtACMod",         "AC Modified"},
    {ui.txtHitPoints,    "Hit Points",             "lblHitPoints"},
};

// Each row names a window of d20Windows() by its text. Once such a name reaches Windows::show(),
// the first request creates and loads the window and a later one activates it while it is open, so
// there is no second copy. A name that differs only in case, such as frmskillD20, matches no
// entry, is reported and throws RunError. While this sheet is the active child,
// Windows::updateMenus() hands it to the main frame as the form whose menus to show.
// frmEquipmentD20 has a row back to frmNewD20, while frmSkillD20 and frmSpellD20 have no menus of
// their own.
constexpr MenuDesign Menus[] = {
    {"mnuSkills",    "&Skills",    0, "frmSkillD20"},
    {"mnuSpells",    "S&pells",    0, "frmSpellD20"},
    {"mnuEquipment", "&Equipment", 0, "frmEquipmentD20"},
};
// clang-format on

constexpr WindowDesign Design =
    childWindow("frmNewD20", "New D20 Character", 10200, 10500,
                {.controls = Controls, .menus = Menus, .spokenNames = SpokenNames});

} // namespace

// windowEntry<NewD20Form>() calls this for the catalogue entry and keeps the address of what it
// returns, so it has to return a reference to one lasting object. Returned by value it would not
// compile there, and a second object with the same contents would make Windows::get() report the
// form as built on another design, since it compares addresses. The form must therefore be
// constructed on this same design. Design lies in an unnamed namespace, so other files reach it
// through this function.
const WindowDesign& NewD20Form::formDesign() {
    // Design is a compile-time constant, so it is ready even for a call made while other globals
    // are being initialised, and its tables last as long as it does. A new input goes into
    // Controls and into SpokenNames, where the third column names its label if one is tied to it:
    // ui.txtHitPoints has lblHitPoints, but ui.txtBaseStr has none and is called Str Base after
    // its row and column. Go by position, not by name: the input beside lblWieght is Text16, while
    // ui.txtWieght is the spare box, and txtAVModifier stands in the AC row.
    return Design;
}

} // namespace qg
