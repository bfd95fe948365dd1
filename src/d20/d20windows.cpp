// The D20 windows: the character sheet and the equipment, skill and spell lists it leads to.
#include "d20/d20windows.h"

#include "core/form.h"
#include "d20/newd20form.h"

namespace qg {

namespace frmEquipmentD20 {
namespace {
// Each constant names its frame both in the row that makes it and in the .in() of the rows placed
// in it, so a misspelt parent does not compile. Positions count from the parent's corner. chkLance
// stands on the window but fills the gap between chkJavelin at 2400 and chkMace at 2880:
// frmMelee's corner is 120 + 3600 = 3720 across and 480 + 480 = 960 down, so a place of 240, 2640
// inside it becomes 3960, 3600. Moving either frame means moving chkLance too.
constexpr Control<Frame> frmEquipment{"frmEquipment"}, frmRanged{"frmRanged"}, frmMelee{"frmMelee"},
    frmShield{"frmShield"}, frmArmor{"frmArmor"};

// clang-format off
constexpr ControlDesign Controls[] = {
    //        name                      caption                         Left   Top  Width Height Tab
    frame(    frmEquipment,             "Equipment",                     120,  480, 15135, 8895,  0),
    frame(    frmRanged,                "Ranged Weapons",                240,  480,  3015, 4455,  1).in(frmEquipment),
    frame(    frmMelee,                 "Melee Weapons",                3600,  480,  4215, 6255,  2).in(frmEquipment),
    frame(    frmShield,                "Shields",                      3600, 6840,  4215, 1815, 34).in(frmEquipment),
    frame(    frmArmor,                 "Armors",                        240, 5040,  3015, 3615, 39).in(frmEquipment),
    frame(    "frmMiscEquipment",       "Misc Equipment",               8160,  480,  6615, 6255, 49).in(frmEquipment),

    checkBox( "chkBowGiantsized",       "Bow, Giant-sized",              240,  360,  1695,  255,  6).in(frmRanged),
    checkBox( "chkBowLong",             "Bow, Long",                     240,  600,  2055,  255,  7).in(frmRanged),
    checkBox( "chkBowShort",            "Bow, Short",                    240,  840,  1935,  255,  8).in(frmRanged),
    checkBox( "chkCrossbowHeavy",       "Crossbow, Heavy",               240, 1080,  1575,  255,  9).in(frmRanged),
    checkBox( "chkCrossbowLight",       "Crossbow, Light",               240, 1320,  1455,  255, 10).in(frmRanged),
    checkBox( "chkSling",               "Sling",                         240, 1560,  1575,  255, 11).in(frmRanged),
    checkBox( "chkThrowingKnife",       "Throwing Knife",                240, 1800,  1575,  255, 12).in(frmRanged),

    checkBox( "chkAxeHand",             "Axe, Hand",                     240,  240,  1575,  255,  3).in(frmMelee),
    checkBox( "chkAxeWar",              "Axe, War",                      240,  480,  1095,  255,  4).in(frmMelee),
    checkBox( "chkAxeWarGiantsized",    "Axe, War, Giant-sized",         240,  720,  2295,  255,  5).in(frmMelee),
    checkBox( "chkClub",                "Club",                          240,  960,  2295,  255, 13).in(frmMelee),
    checkBox( "chkCutlass",             "Cutlass",                       240, 1200,  1815,  255, 14).in(frmMelee),
    checkBox( "chkDagger",              "Dagger",                        240, 1440,  1695,  255, 15).in(frmMelee),
    checkBox( "chkGarotte",             "Garotte",                       240, 1680,  1455,  255, 16).in(frmMelee),
    checkBox( "chkHalberd",             "Halberd",                       240, 1920,  1575,  255, 17).in(frmMelee),
    checkBox( "chkHammerWar",           "Hammer, War",                   240, 2160,  1455,  255, 18).in(frmMelee),
    checkBox( "chkJavelin",             "Javelin",                       240, 2400,  1695,  255, 19).in(frmMelee),
    checkBox( "chkMace",                "Mace",                          240, 2880,  1455,  255, 21).in(frmMelee),
    checkBox( "chkScimitar",            "Scimitar",                      240, 3120,  1095,  255, 22).in(frmMelee),
    checkBox( "chkSpear",               "Spear",                         240, 3360,  1095,  255, 23).in(frmMelee),
    checkBox( "chkStaff",               "Staff",                         240, 3600,  1095,  255, 24).in(frmMelee),
    checkBox( "chkStaffIronShod",       "Staff, Iron Shod",              240, 3840,  1455,  255, 25).in(frmMelee),
    checkBox( "chkSwordBroad",          "Sword, Broad",                  240, 4080,  2415,  255, 26).in(frmMelee),
    checkBox( "chkSwordGiantsized",     "Sword, Giant-sized",            240, 4320,  2055,  255, 27).in(frmMelee),
    checkBox( "chkSwordLong",           "Sword, Long",                   240, 4560,  2055,  255, 28).in(frmMelee),
    checkBox( "chkSwordLongRedIron",    "Sword, Long, Red Iron",         240, 4800,  2295,  255, 29).in(frmMelee),
    checkBox( "chkSwordShort",          "Sword, Short",                  240, 5040,  2775,  255, 31).in(frmMelee),
    checkBox( "chkSword2hnd",           "Sword, Two-Handed",             240, 5280,  3015,  255, 33).in(frmMelee),
    checkBox( "chkSword2hndRedIron",    "Sword, Two-Handed, Red Iron",   240, 5520,  3015,  255, 32).in(frmMelee),
    checkBox( "chkWhip",                "Whip",                          240, 5760,   855,  255, 30).in(frmMelee),

    checkBox( "chkShieldBlackIron",     "Shield, Black Iron",            240,  240,  2295,  255, 35).in(frmShield),
    checkBox( "chkShieldHide",          "Shield, Hide",                  240,  480,  2175,  255, 36).in(frmShield),
    checkBox( "chkShieldRedIron",       "Shield, Red Iron",              240,  720,  2175,  255, 37).in(frmShield),
    checkBox( "chkShieldWood",          "Shield, Wood",                  240,  960,  1575,  255, 38).in(frmShield),

    checkBox( "chkMailBlackIron",       "Mail, Black Iron",              240,  240,  2175,  255, 40).in(frmArmor),
    checkBox( "chkClothPadded",         "Cloth, Padded",                 240,  480,  2175,  255, 41).in(frmArmor),
    checkBox( "chkHide",                "Hide",                          240,  720,  2175,  255, 42).in(frmArmor),
    checkBox( "chkFur",                 "Fur",                           240,  960,  2295,  255, 43).in(frmArmor),
    checkBox( "chkMailRedIron",         "Mail, Red Iron",                240, 1200,  2535,  255, 44).in(frmArmor),
    checkBox( "chkPlateBlackIron",      "Plate, Black Iron",             240, 1440,  2295,  255, 45).in(frmArmor),
    checkBox( "chkPlateRedIron",        "Plate, Red Iron",               240, 1680,  2295,  255, 46).in(frmArmor),
    checkBox( "chkMograisamBlackIron",  "Mograisam, Black Iron",         240, 1920,  2415,  255, 47).in(frmArmor),
    checkBox( "chkMograisamRedIron",    "Mograisam, Red Iron",           240, 2160,  2535,  195, 48).in(frmArmor),

    // On the window itself, last so that it stands in front of the frames, in the Melee column's gap.
    checkBox( "chkLance",               "Lance",                        3960, 3600,  1215,  255, 20),

};

// The last field of a row is the name of a window in the catalogue. Windows::get() compares names
// as text, case included, so one the catalogue lacks is reported and throws RunError only when it
// is asked for. Rename a window in its Design and in the menus that lead to it together. The &
// marks the letter Qt takes as access key: S&pells uses P because &Skills already has S.
constexpr MenuDesign Menus[] = {
    {"mnuD20Character", "&Character Sheet", 0, "frmNewD20"},
    {"mnuSKills",       "&Skills",          0, "frmSkillD20"},
    {"mnuSpells",       "S&pells",          0, "frmSpellD20"},
};
// clang-format on

constexpr WindowDesign Design =
    topLevel("frmEquipmentD20", "Equipment D20", Border::Sizable, OpenState::Maximized,
             StartPosition::CenterScreen, 4680, 3090, {.controls = Controls, .menus = Menus});
} // namespace
} // namespace frmEquipmentD20

namespace frmSkillD20 {
namespace {
// Only Frame1 has rows placed in it, so Frame2 and Frame3 need no constant. The frames stand side
// by side, 225 apart: 120 + 4455 = 4575 and the next starts at 4800, 4800 + 4815 = 9615 and the
// next starts at 9840. The last ends at 14295, inside the 14460 given to Design, so widening a
// frame shifts those after it and can outgrow that width. The combo boxes share the text Combo1
// and are told apart by name, which SpokenNames repeats: rename in both tables.
constexpr Control<Frame> Frame1{"Frame1"};

// clang-format off
constexpr ControlDesign Controls[] = {
    //        name               text      Left   Top  Width Height Tab
    frame(    Frame1,            "Frame1",   120,  120, 4455, 9615, 0),
    frame(    "Frame2",          "Frame2",  4800,  120, 4815, 9615, 1),
    frame(    "Frame3",          "Frame3",  9840,  120, 4455, 9615, 2),
    comboBox( "cmbSkillMaster",  "Combo1",   240,  480, 2055,  315, 3).in(Frame1),
    comboBox( "cmbSkillSub",     "Combo1",   240, 1200, 2055,  315, 4).in(Frame1),
    comboBox( "cmbLanguage",     "Combo1",   240, 1800, 2055,  315, 5).in(Frame1),

};

// The skill list has no labels: each combo box gets one of its own, never shown, saying what it picks.
constexpr SpokenName SpokenNames[] = {
    {"cmbSkillMaster",  "Skill"},
    {"cmbSkillSub",     "Sub-skill"},
    {"cmbLanguage",     "Language"},
};
// clang-format on

constexpr WindowDesign Design =
    topLevel("frmSkillD20", "Skill D20 List", Border::Sizable, OpenState::Maximized,
             StartPosition::CenterScreen, 14460, 9885, {.controls = Controls, .spokenNames = SpokenNames});
} // namespace
} // namespace frmSkillD20

namespace frmSpellD20 {
namespace {
// A window with no controls and no menus, so the plain Form that windowEntry() makes from a design
// is enough. Like the other two Designs it lasts as long as the program, which the entry needs
// because it keeps the address. The namespace around each Design keeps the three apart. The menus
// of the sheet and of the equipment window lead here by the text frmSpellD20.
constexpr WindowDesign Design = topLevel("frmSpellD20", "D20 Spell List", Border::Sizable,
                                         OpenState::Maximized, StartPosition::CenterScreen, 4680, 3090);
} // namespace
} // namespace frmSpellD20

// Gives the registry its entries; no form is built here, only the means to build one when
// Windows::get() first needs it. NewD20Form has a class of its own, whose formDesign() supplies
// name and design; the other three are bare designs. Lookup goes by name, so the order of the rows
// carries no meaning while the names differ. A new window needs a row here as well as a Design, or
// a menu naming it ends in RunError.
std::vector<WindowEntry> d20Windows() {
    return {
        windowEntry<NewD20Form>(),
        windowEntry(frmEquipmentD20::Design),
        windowEntry(frmSkillD20::Design),
        windowEntry(frmSpellD20::Design),
    };
}

} // namespace qg
