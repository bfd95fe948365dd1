// The D20 windows: the character sheet and the equipment, skill and spell lists it leads to.
#include "d20/d20windows.h"

#include "core/form.h"
#include "d20/newd20form.h"

namespace qg {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlDesign EquipmentControls[] = {
    // name                    kind      caption                        Left   Top  Width Height Tab container
    {"frmEquipment",           Frame,    "Equipment",                    120,  480, 15135, 8895,  0},
    {"frmRanged",              Frame,    "Ranged Weapons",               240,  480, 3015, 4455,  1, "frmEquipment"},
    {"frmMelee",               Frame,    "Melee Weapons",               3600,  480, 4215, 6255,  2, "frmEquipment"},
    {"frmShield",              Frame,    "Shields",                     3600, 6840, 4215, 1815, 34, "frmEquipment"},
    {"frmArmor",               Frame,    "Armors",                       240, 5040, 3015, 3615, 39, "frmEquipment"},
    {"frmMiscEquipment",       Frame,    "Misc Equipment",              8160,  480, 6615, 6255, 49, "frmEquipment"},

    {"chkBowGiantsized",       CheckBox, "Bow, Giant-sized",             240,  360, 1695,  255,  6, "frmRanged"},
    {"chkBowLong",             CheckBox, "Bow, Long",                    240,  600, 2055,  255,  7, "frmRanged"},
    {"chkBowShort",            CheckBox, "Bow, Short",                   240,  840, 1935,  255,  8, "frmRanged"},
    {"chkCrossbowHeavy",       CheckBox, "Crossbow, Heavy",              240, 1080, 1575,  255,  9, "frmRanged"},
    {"chkCrossbowLight",       CheckBox, "Crossbow, Light",              240, 1320, 1455,  255, 10, "frmRanged"},
    {"chkSling",               CheckBox, "Sling",                        240, 1560, 1575,  255, 11, "frmRanged"},
    {"chkThrowingKnife",       CheckBox, "Throwing Knife",               240, 1800, 1575,  255, 12, "frmRanged"},

    {"chkAxeHand",             CheckBox, "Axe, Hand",                    240,  240, 1575,  255,  3, "frmMelee"},
    {"chkAxeWar",              CheckBox, "Axe, War",                     240,  480, 1095,  255,  4, "frmMelee"},
    {"chkAxeWarGiantsized",    CheckBox, "Axe, War, Giant-sized",        240,  720, 2295,  255,  5, "frmMelee"},
    {"chkClub",                CheckBox, "Club",                         240,  960, 2295,  255, 13, "frmMelee"},
    {"chkCutlass",             CheckBox, "Cutlass",                      240, 1200, 1815,  255, 14, "frmMelee"},
    {"chkDagger",              CheckBox, "Dagger",                       240, 1440, 1695,  255, 15, "frmMelee"},
    {"chkGarotte",             CheckBox, "Garotte",                      240, 1680, 1455,  255, 16, "frmMelee"},
    {"chkHalberd",             CheckBox, "Halberd",                      240, 1920, 1575,  255, 17, "frmMelee"},
    {"chkHammerWar",           CheckBox, "Hammer, War",                  240, 2160, 1455,  255, 18, "frmMelee"},
    {"chkJavelin",             CheckBox, "Javelin",                      240, 2400, 1695,  255, 19, "frmMelee"},
    {"chkMace",                CheckBox, "Mace",                         240, 2880, 1455,  255, 21, "frmMelee"},
    {"chkScimitar",            CheckBox, "Scimitar",                     240, 3120, 1095,  255, 22, "frmMelee"},
    {"chkSpear",               CheckBox, "Spear",                        240, 3360, 1095,  255, 23, "frmMelee"},
    {"chkStaff",               CheckBox, "Staff",                        240, 3600, 1095,  255, 24, "frmMelee"},
    {"chkStaffIronShod",       CheckBox, "Staff, Iron Shod",             240, 3840, 1455,  255, 25, "frmMelee"},
    {"chkSwordBroad",          CheckBox, "Sword, Broad",                 240, 4080, 2415,  255, 26, "frmMelee"},
    {"chkSwordGiantsized",     CheckBox, "Sword, Giant-sized",           240, 4320, 2055,  255, 27, "frmMelee"},
    {"chkSwordLong",           CheckBox, "Sword, Long",                  240, 4560, 2055,  255, 28, "frmMelee"},
    {"chkSwordLongRedIron",    CheckBox, "Sword, Long, Red Iron",        240, 4800, 2295,  255, 29, "frmMelee"},
    {"chkSwordShort",          CheckBox, "Sword, Short",                 240, 5040, 2775,  255, 31, "frmMelee"},
    {"chkSword2hnd",           CheckBox, "Sword, Two-Handed",            240, 5280, 3015,  255, 33, "frmMelee"},
    {"chkSword2hndRedIron",    CheckBox, "Sword, Two-Handed, Red Iron",  240, 5520, 3015,  255, 32, "frmMelee"},
    {"chkWhip",                CheckBox, "Whip",                         240, 5760,  855,  255, 30, "frmMelee"},

    {"chkShieldBlackIron",     CheckBox, "Shield, Black Iron",           240,  240, 2295,  255, 35, "frmShield"},
    {"chkShieldHide",          CheckBox, "Shield, Hide",                 240,  480, 2175,  255, 36, "frmShield"},
    {"chkShieldRedIron",       CheckBox, "Shield, Red Iron",             240,  720, 2175,  255, 37, "frmShield"},
    {"chkShieldWood",          CheckBox, "Shield, Wood",                 240,  960, 1575,  255, 38, "frmShield"},

    {"chkMailBlackIron",       CheckBox, "Mail, Black Iron",             240,  240, 2175,  255, 40, "frmArmor"},
    {"chkClothPadded",         CheckBox, "Cloth, Padded",                240,  480, 2175,  255, 41, "frmArmor"},
    {"chkHide",                CheckBox, "Hide",                         240,  720, 2175,  255, 42, "frmArmor"},
    {"chkFur",                 CheckBox, "Fur",                          240,  960, 2295,  255, 43, "frmArmor"},
    {"chkMailRedIron",         CheckBox, "Mail, Red Iron",               240, 1200, 2535,  255, 44, "frmArmor"},
    {"chkPlateBlackIron",      CheckBox, "Plate, Black Iron",            240, 1440, 2295,  255, 45, "frmArmor"},
    {"chkPlateRedIron",        CheckBox, "Plate, Red Iron",              240, 1680, 2295,  255, 46, "frmArmor"},
    {"chkMograisamBlackIron",  CheckBox, "Mograisam, Black Iron",        240, 1920, 2415,  255, 47, "frmArmor"},
    {"chkMograisamRedIron",    CheckBox, "Mograisam, Red Iron",          240, 2160, 2535,  195, 48, "frmArmor"},

    // On the window itself, last so that it stands in front of the frames, in the Melee column's gap.
    {"chkLance",               CheckBox, "Lance",                       3960, 3600, 1215,  255, 20},
};

constexpr MenuDesign EquipmentMenus[] = {
    {"mnuD20Character", "&Character Sheet", 0, "frmNewD20"},
    {"mnuSKills",       "&Skills",          0, "frmSkillD20"},
    {"mnuSpells",       "S&pells",          0, "frmSpellD20"},
};

constexpr ControlDesign SkillControls[] = {
    // name             kind      text      Left   Top  Width Height Tab container
    {"Frame1",          Frame,    "Frame1",  120,  120, 4455, 9615, 0},
    {"Frame2",          Frame,    "Frame2", 4800,  120, 4815, 9615, 1},
    {"Frame3",          Frame,    "Frame3", 9840,  120, 4455, 9615, 2},
    {"cmbSkillMaster",  ComboBox, "Combo1",  240,  480, 2055,  315, 3, "Frame1"},
    {"cmbSkillSub",     ComboBox, "Combo1",  240, 1200, 2055,  315, 4, "Frame1"},
    {"cmbLanguage",     ComboBox, "Combo1",  240, 1800, 2055,  315, 5, "Frame1"},
};

// The skill list has no labels: each combo box gets one of its own, never shown, saying what it picks.
constexpr SpokenName SkillSpokenNames[] = {
    {"cmbSkillMaster",  "Skill"},
    {"cmbSkillSub",     "Sub-skill"},
    {"cmbLanguage",     "Language"},
};
// clang-format on

const WindowDesign EquipmentDesign{"frmEquipmentD20",
                                   "Equipment D20",
                                   WindowKind::TopLevel,
                                   Border::Sizable,
                                   OpenState::Maximized,
                                   StartPosition::CenterScreen,
                                   4680,
                                   3090,
                                   EquipmentControls,
                                   EquipmentMenus};

const WindowDesign SkillDesign{"frmSkillD20",
                               "Skill D20 List",
                               WindowKind::TopLevel,
                               Border::Sizable,
                               OpenState::Maximized,
                               StartPosition::CenterScreen,
                               14460,
                               9885,
                               SkillControls,
                               {},
                               NoColour,
                               SkillSpokenNames};

const WindowDesign SpellDesign{"frmSpellD20",
                               "D20 Spell List",
                               WindowKind::TopLevel,
                               Border::Sizable,
                               OpenState::Maximized,
                               StartPosition::CenterScreen,
                               4680,
                               3090};

} // namespace

std::vector<WindowEntry> d20Windows() {
    return {
        windowEntry<NewD20Form>(),
        windowEntry(EquipmentDesign),
        windowEntry(SkillDesign),
        windowEntry(SpellDesign),
    };
}

} // namespace qg
