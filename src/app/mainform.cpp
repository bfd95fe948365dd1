/*
 * Describes the main window as constant data: a table of menu entries and a design that refers to
 * it. The constructor hands that design to MdiFrame, and this class adds no behaviour of its own.
 * In the table the number after the caption is the depth, and the order of rows gives the nesting:
 * mnuNewD20 at 2 belongs to mnuD20Rules at 1, which belongs to mnuCreation at 0. Moving a row can
 * therefore put it under another menu.
 */
#include "app/mainform.h"

namespace qg {

namespace mdiQuellmarMain {

namespace {

// The handler of each command entry (mnuNewD20_Click and so on) shows the window in the last column.
constexpr MenuDesign Menus[] = {
    {"mnuCreation", "&Creation", 0},
    {"mnuD20Rules", "&D20 Rules", 1},
    {"mnuNewD20", "&New Character", 2, "frmNewD20"},
    {"mnuUpdateD20", "&Update Character", 2, "frmUpdateD20"},
    {"mnuConvertToD20", "&Convert From Quel", 2, "frmConvertToD20"},
    {"mnuQuellmarRules", "&Quellmar Rules", 1},
    {"mnuNewQuel", "&New Character", 2, "frmNewQuel"},
    {"mnuUpdateQuel", "&Update Character", 2, "frmUpdateQuel"},
    {"mnuConvertToQuel", "&Convert From D20", 2, "frmConvertToQuel"},
    {"mnuGMHouseRules", "&House Rules", 1},
    {"mnuNewHouse", "&New Character", 2, "frmNewHouse"},
    {"mnuUpdateHouse", "&Update Character", 2, "frmUpdateHouse"},
    {"mnuGameMaster", "&Game Master", 0},
    {"mnuSkill", "&Skills", 1},
    {"mnuShowAllSkills", "S&how All Skills", 2, "frmShowAllSkills"},
    {"mnuEditSkills", "&Edit Skills", 2, "frmEditSkills"},
    {"mnuSep3", "-", 1},
    {"mnuSpells", "S&pells", 1},
    {"mnuShowAllSpells", "&Show All Spells", 2, "frmShowAllSpells"},
    {"mnuEditSpells", "E&dit Spells", 2, "frmEditSpells"},
    {"mnuSpellCreator", "S&pell Creator", 2, "frmSpellCreator"},
    {"mnuRandomSpell", "&Random Spell Generator", 2, "frmRandomSpell"},
    {"mnuSep1", "-", 1},
    {"mnuMonster", "&Monster Guide", 1},
    {"mnuShowAllMonster", "&Show All Monster", 2, "frmShowAllMonster"},
    {"mnuCreateMonster", "&Create Monster", 2, "frmCreateMonster"},
    {"mnuEditMonster", "&Edit Monster", 2, "frmEditMonster"},
    {"mnuGenerateEncounters", "&Generate Encounters", 2, "frmGenerateEncounters"},
    {"mnuSep2", "-", 1},
    {"mnuItems", "&Items", 1},
    {"mnuShowItems", "&Show Item List", 2, "frmShowItems"},
    {"mnuEditItem", "&Edit New Item", 2, "frmEditItem"},
    {"mnuSep4", "-", 1},
    {"mnuHouseRules", "&House Rules", 1},
    {"mnuAddHouseRules", "&Add House Rules", 2, "frmAddHouseRules"},
    {"mnuEditHouseRules", "&Edit House Rules", 2, "frmEditHouseRules"},
    {"mnuWorldInfo", "&World Information", 0},
    {"mnuReligion", "&Religion", 1, "frmReligion"},
    {"mnuRaces", "R&aces", 1, "frmRaces"},
    {"mnuKingdoms", "&Kingdoms", 1, "frmKingdoms"},
    {"mnuWildlife", "&Wildlife", 1, "frmWildlife"},
    {"mnuMaps", "&Maps", 1, "frmMaps"},
    {"mnuAbout", "&About", 0, "frmAbout"},
};

// Refers to Menus, so the table has to be declared above it and have static storage, as it does at
// namespace scope.
constexpr WindowDesign Design = mainWindow("mdiQuellmarMain", "Quellmar Character Generator", 4680, 3090,
                                           {.menus = Menus, .backColour = WorkspaceColour});

} // namespace

} // namespace mdiQuellmarMain

// The design is a namespace-scope constant, so it exists before any window is constructed.
MainForm::MainForm() : MdiFrame(mdiQuellmarMain::Design) {}

// Static, so that the catalogue can read the window's name without making a window; MainWindowName
// is derived from it.
const WindowDesign& MainForm::formDesign() {
    return mdiQuellmarMain::Design;
}

} // namespace qg
