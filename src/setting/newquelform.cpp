#include "setting/newquelform.h"

#include "core/combos.h"
#include "core/numbertext.h"
#include "core/platform.h"
#include "setting/quelarchetypes.h"
#include "setting/quelraces.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

namespace qg {

namespace {

using K = ControlKind;

constexpr FontDesign Heading{"MS Sans Serif", 12.0, true, false};
constexpr unsigned Auto = Style::AutoSize;

constexpr const char* Attributes = "frmAttributes";
constexpr const char* ActionTable = "frmActionTable";
constexpr const char* Languages = "frameLanguages";
constexpr const char* SpecialAb = "frameSpecialAb";

// clang-format off
constexpr ControlDesign sheetControls[] = {
    // name                         kind       text                                left   top    width  height tab  container    font     style
    {"txtName",                     K::TextBox,  "",                                120,   360,  2895,   285,   0},
    {"lblName",                     K::Label,    "Name",                            120,     0,   705,   300,   1, nullptr,     Heading, Auto},
    {"lblArchtype",                 K::Label,    "Archtype",                       5040,     0,  1080,   300,   2, nullptr,     Heading, Auto},
    {"lblGender",                   K::Label,    "Gender",                          120,   720,   915,   300,   3, nullptr,     Heading, Auto},
    {"lblAge",                      K::Label,    "Age",                            1200,   720,   495,   300,   4, nullptr,     Heading, Auto},
    {"lblHeight",                   K::Label,    "Height",                         2280,   720,   810,   300,   5, nullptr,     Heading, Auto},
    {"lblWeight",                   K::Label,    "Weight",                         3360,   720,   855,   300,   6, nullptr,     Heading, Auto},
    {"lblEyes",                     K::Label,    "Eyes",                           4440,   720,   600,   300,   7, nullptr,     Heading, Auto},
    {"lblHair",                     K::Label,    "Hair",                           5520,   720,   510,   300,   8, nullptr,     Heading, Auto},
    {"txtGender",                   K::TextBox,  "",                                120,  1080,   855,   285,   9},
    {"txtAge",                      K::TextBox,  "",                               1200,  1080,   855,   285,  10},
    {"txtHeight",                   K::TextBox,  "",                               2280,  1080,   855,   285,  11},
    {"txtWeight",                   K::TextBox,  "",                               3360,  1080,   855,   285,  12},
    {"txtEyes",                     K::TextBox,  "",                               4440,  1080,   855,   285,  13},
    {"txtHair",                     K::TextBox,  "",                               5520,  1080,   855,   285,  14},
    {"lblPhysicalDesc",             K::Label,    "Physical Description",            120,  1440,  2430,   300,  15, nullptr,     Heading, Auto},
    {"txtPhysicalDesc",             K::TextBox,  "",                                120,  1800,  6255,  2895,  16, nullptr,     {},      Style::MultiLine | Style::WordWrap},
    {"lblPersonalityBackground",    K::Label,    "Personality and Background",      120,  4800,  3375,   300,  17, nullptr,     Heading, Auto},
    {"txtPersonalityBackground",    K::TextBox,  "",                                120,  5160,  6255,  2895,  18, nullptr,     {},      Style::MultiLine | Style::WordWrap},
    {"lblRace",                     K::Label,    "Race",                           3240,     0,   645,   300,  19, nullptr,     Heading, Auto},
    {"cmbRace",                     K::ComboBox, "Race",                           3240,   360,  1455,   315,  20},
    {"frmAttributes",               K::Frame,    "Attributes",                      120,  8280, 11535,  1815,  21, nullptr,     Heading},
    {"frmActionTable",              K::Frame,    "Action Table",                  11880,  8280,  3135,  1815,  52, nullptr,     Heading},
    {"cmbArchtype",                 K::ComboBox, "",                               4920,   360,  1575,   315,  63, nullptr,     {},      Style::Sorted},
    {"frameLanguages",              K::Frame,    "Languages ---------  LVL -- RTG", 6600,     0,  3975,  4695,  64, nullptr,     Heading},
    {"frameSpecialAb",              K::Frame,    "Special Abilities",              6600,  4920,  3975,  3255,  65, nullptr,     Heading},
    {"cmbLangSelection",            K::ComboBox, "Combo1",                         3240,  1440,  1935,   315, 126},

    // Attributes
    {"lblAttStr",                   K::Label,    "Strength",                        240,   360,  1065,   300,  22, Attributes,  Heading, Auto},
    {"lblAttDex",                   K::Label,    "Dexterity",                       240,   720,  1080,   300,  23, Attributes,  Heading, Auto},
    {"lblAttPer",                   K::Label,    "Perception",                      240,  1080,  1305,   300,  24, Attributes,  Heading, Auto},
    {"lblAttCha",                   K::Label,    "Charisma",                        240,  1440,  1140,   300,  25, Attributes,  Heading, Auto},
    {"lblAttInt",                   K::Label,    "Intelligence",                   2520,   360,  1410,   300,  26, Attributes,  Heading, Auto},
    {"lblAttWil",                   K::Label,    "Willpower",                      2520,   720,  1155,   300,  27, Attributes,  Heading, Auto},
    {"lblAttSpd",                   K::Label,    "Speed",                          2520,  1080,   795,   300,  28, Attributes,  Heading, Auto},
    {"lblAttCon",                   K::Label,    "Constitution",                   2520,  1440,  1470,   300,  29, Attributes,  Heading, Auto},
    {"lblAttCombat",                K::Label,    "Combat Rating",                  4920,   360,  1815,   300,  30, Attributes,  Heading, Auto},
    {"lblAttMagic",                 K::Label,    "Magic Rating",                   4920,   720,  1590,   300,  32, Attributes,  Heading, Auto},
    {"lblAttHP",                    K::Label,    "Hit Points",                     4920,  1080,  1185,   300,  31, Attributes,  Heading, Auto},
    {"lblHPDam",                    K::Label,    "Hit Point Damage",               7800,   360,  2130,   300,  44, Attributes,  Heading, Auto},
    {"lblSubdual",                  K::Label,    "Subdual Damage",                 7800,   720,  2085,   300,  45, Attributes,  Heading, Auto},
    {"lblSpellPen",                 K::Label,    "Spell Penalty",                  7800,  1080,  1575,   300,  46, Attributes,  Heading, Auto},
    {"lblOtherMod",                 K::Label,    "Other Modifiers",                7800,  1440,  1860,   300,  47, Attributes,  Heading, Auto},
    {"txtStr",                      K::TextBox,  "",                               1680,   360,   735,   285,  33, Attributes},
    {"txtDex",                      K::TextBox,  "",                               1680,   720,   735,   285,  34, Attributes},
    {"txtPer",                      K::TextBox,  "",                               1680,  1080,   735,   285,  35, Attributes},
    {"txtCha",                      K::TextBox,  "",                               1680,  1440,   735,   285,  36, Attributes},
    {"txtInt",                      K::TextBox,  "",                               4080,   360,   735,   285,  37, Attributes},
    {"txtWil",                      K::TextBox,  "",                               4080,   720,   735,   285,  38, Attributes},
    {"txtSpd",                      K::TextBox,  "",                               4080,  1080,   735,   285,  39, Attributes},
    {"txtCon",                      K::TextBox,  "",                               4080,  1440,   735,   285,  40, Attributes},
    {"txtCombat",                   K::TextBox,  "",                               6840,   360,   855,   285,  41, Attributes},
    {"txtMagic",                    K::TextBox,  "",                               6840,   720,   855,   285,  42, Attributes},
    {"txtHitPoints",                K::TextBox,  "",                               6840,  1080,   855,   285,  43, Attributes},
    {"txtHPDam",                    K::TextBox,  "",                              10080,   360,  1335,   285,  48, Attributes},
    {"txtSubdual",                  K::TextBox,  "",                              10080,   720,  1335,   285,  49, Attributes},
    {"txtSpellPen",                 K::TextBox,  "",                              10080,  1080,  1335,   285,  50, Attributes},
    {"txtOtherMod",                 K::TextBox,  "",                              10080,  1440,  1335,   285,  51, Attributes},

    // Action Table: a band of numbers and its result
    {"Label1",                      K::Label,    "0 or Less",                       240,   360,  1125,   300,  53, ActionTable, Heading, Auto},
    {"Label2",                      K::Label,    "1 to 5",                          240,   600,   705,   300,  54, ActionTable, Heading, Auto},
    {"Label3",                      K::Label,    "6 to 10",                         240,   840,   855,   300,  55, ActionTable, Heading, Auto},
    {"Label4",                      K::Label,    "11 to 19",                        240,  1080,  1005,   300,  56, ActionTable, Heading, Auto},
    {"Label5",                      K::Label,    "20 +",                            240,  1320,   540,   300,  57, ActionTable, Heading, Auto},
    {"lblMishap",                   K::Label,    "MISHAP",                         1680,   360,  1035,   300,  58, ActionTable, Heading, Auto},
    {"lblFailure",                  K::Label,    "FAILURE",                        1680,   600,  1170,   300,  59, ActionTable, Heading, Auto},
    {"lblPartial",                  K::Label,    "PARTIAL",                        1680,   840,  1125,   300,  60, ActionTable, Heading, Auto},
    {"lblSuccess",                  K::Label,    "SUCCESS",                        1680,  1080,  1290,   300,  62, ActionTable, Heading, Auto},
    {"lblCritical",                 K::Label,    "CRITICAL",                       1680,  1320,  1230,   300,  61, ActionTable, Heading, Auto},

    // Languages: name, LVL, RTG
    {"txtLang1",                    K::TextBox,  "",                                120,   360,  2175,   285,  76, Languages},
    {"Text22",                      K::TextBox,  "Text22",                         2520,   360,   615,   285,  86, Languages},
    {"Text26",                      K::TextBox,  "Text22",                         3240,   360,   615,   285,  89, Languages},
    {"txtLang2",                    K::TextBox,  "",                                120,   720,  2175,   285,  77, Languages},
    {"Text25",                      K::TextBox,  "Text22",                         2520,   720,   615,   285,  88, Languages},
    {"Text23",                      K::TextBox,  "Text22",                         3240,   720,   615,   285,  87, Languages},
    {"txtLang3",                    K::TextBox,  "",                                120,  1080,  2175,   285,  73, Languages},
    {"Text34",                      K::TextBox,  "Text22",                         2520,  1080,   615,   285,  97, Languages},
    {"Text33",                      K::TextBox,  "Text22",                         3240,  1080,   615,   285,  96, Languages},
    {"txtLang4",                    K::TextBox,  "",                                120,  1440,  2175,   285,  74, Languages},
    {"Text32",                      K::TextBox,  "Text22",                         2520,  1440,   615,   285,  95, Languages},
    {"Text31",                      K::TextBox,  "Text22",                         3240,  1440,   615,   285,  94, Languages},
    {"txtLang5",                    K::TextBox,  "",                                120,  1800,  2175,   285,  75, Languages},
    {"Text30",                      K::TextBox,  "Text22",                         2520,  1800,   615,   285,  93, Languages},
    {"Text29",                      K::TextBox,  "Text22",                         3240,  1800,   615,   285,  92, Languages},
    {"txtLang6",                    K::TextBox,  "",                                120,  2160,  2175,   285,  69, Languages},
    {"Text28",                      K::TextBox,  "Text22",                         2520,  2160,   615,   285,  91, Languages},
    {"Text27",                      K::TextBox,  "Text22",                         3240,  2160,   615,   285,  90, Languages},
    {"txtLang7",                    K::TextBox,  "",                                120,  2520,  2175,   285,  70, Languages},
    {"Text38",                      K::TextBox,  "Text22",                         2520,  2520,   615,   285, 101, Languages},
    {"Text37",                      K::TextBox,  "Text22",                         3240,  2520,   615,   285, 100, Languages},
    {"txtLang8",                    K::TextBox,  "",                                120,  2880,  2175,   285,  71, Languages},
    {"Text36",                      K::TextBox,  "Text22",                         2520,  2880,   615,   285,  99, Languages},
    {"Text35",                      K::TextBox,  "Text22",                         3240,  2880,   615,   285,  98, Languages},
    {"txtLang9",                    K::TextBox,  "",                                120,  3240,  2175,   285,  72, Languages},
    {"Text46",                      K::TextBox,  "Text22",                         2520,  3240,   615,   285, 109, Languages},
    {"Text45",                      K::TextBox,  "Text22",                         3240,  3240,   615,   285, 108, Languages},
    {"txtLang10",                   K::TextBox,  "",                                120,  3600,  2175,   285,  68, Languages},
    {"Text44",                      K::TextBox,  "Text22",                         2520,  3600,   615,   285, 107, Languages},
    {"Text43",                      K::TextBox,  "Text22",                         3240,  3600,   615,   285, 106, Languages},
    {"txtLang11",                   K::TextBox,  "",                                120,  3960,  2175,   285,  66, Languages},
    {"Text42",                      K::TextBox,  "Text22",                         2520,  3960,   615,   285, 105, Languages},
    {"Text41",                      K::TextBox,  "Text22",                         3240,  3960,   615,   285, 104, Languages},
    {"txtLang12",                   K::TextBox,  "",                                120,  4320,  2175,   285,  67, Languages},
    {"Text40",                      K::TextBox,  "Text22",                         2520,  4320,   615,   285, 103, Languages},
    {"Text39",                      K::TextBox,  "Text22",                         3240,  4320,   615,   285, 102, Languages},

    // Special Abilities: name and two values
    {"Text21",                      K::TextBox,  "Text1",                           120,   360,  2175,   285,  85, SpecialAb},
    {"Text47",                      K::TextBox,  "Text22",                         2520,   360,   615,   285, 110, SpecialAb},
    {"Text52",                      K::TextBox,  "Text22",                         3240,   360,   615,   285, 115, SpecialAb},
    {"Text18",                      K::TextBox,  "Text1",                           120,   720,  2175,   285,  82, SpecialAb},
    {"Text53",                      K::TextBox,  "Text22",                         2520,   720,   615,   285, 116, SpecialAb},
    {"Text51",                      K::TextBox,  "Text22",                         3240,   720,   615,   285, 114, SpecialAb},
    {"Text19",                      K::TextBox,  "Text1",                           120,  1080,  2175,   285,  83, SpecialAb},
    {"Text50",                      K::TextBox,  "Text22",                         2520,  1080,   615,   285, 113, SpecialAb},
    {"Text49",                      K::TextBox,  "Text22",                         3240,  1080,   615,   285, 112, SpecialAb},
    {"Text20",                      K::TextBox,  "Text1",                           120,  1440,  2175,   285,  84, SpecialAb},
    {"Text48",                      K::TextBox,  "Text22",                         2520,  1440,   615,   285, 111, SpecialAb},
    {"Text61",                      K::TextBox,  "Text22",                         3240,  1440,   615,   285, 124, SpecialAb},
    {"Text16",                      K::TextBox,  "Text1",                           120,  1800,  2175,   285,  80, SpecialAb},
    {"Text60",                      K::TextBox,  "Text22",                         2520,  1800,   615,   285, 123, SpecialAb},
    {"Text59",                      K::TextBox,  "Text22",                         3240,  1800,   615,   285, 122, SpecialAb},
    {"Text17",                      K::TextBox,  "Text1",                           120,  2160,  2175,   285,  81, SpecialAb},
    {"Text58",                      K::TextBox,  "Text22",                         2520,  2160,   615,   285, 121, SpecialAb},
    {"Text57",                      K::TextBox,  "Text22",                         3240,  2160,   615,   285, 120, SpecialAb},
    {"Text15",                      K::TextBox,  "Text1",                           120,  2520,  2175,   285,  79, SpecialAb},
    {"Text56",                      K::TextBox,  "Text22",                         2520,  2520,   615,   285, 119, SpecialAb},
    {"Text55",                      K::TextBox,  "Text22",                         3240,  2520,   615,   285, 118, SpecialAb},
    {"Text14",                      K::TextBox,  "Text14",                          120,  2880,  2175,   285,  78, SpecialAb},
    {"Text54",                      K::TextBox,  "Text22",                         2520,  2880,   615,   285, 117, SpecialAb},
    {"Text62",                      K::TextBox,  "Text22",                         3240,  2880,   615,   285, 125, SpecialAb},
};

// What a screen reader says for each input: its label, and for a language or special ability row
// the row number and the column.
constexpr SpokenName spokenNames[] = {
    // control                   name                          label tied to it
    {"txtName",                  "Name",                        "lblName"},
    {"cmbRace",                  "Race",                        "lblRace"},
    {"cmbArchtype",              "Archtype",                    "lblArchtype"},
    {"txtGender",                "Gender",                      "lblGender"},
    {"txtAge",                   "Age",                         "lblAge"},
    {"txtHeight",                "Height",                      "lblHeight"},
    {"txtWeight",                "Weight",                      "lblWeight"},
    {"txtEyes",                  "Eyes",                        "lblEyes"},
    {"txtHair",                  "Hair",                        "lblHair"},
    {"txtPhysicalDesc",          "Physical Description",        "lblPhysicalDesc"},
    {"txtPersonalityBackground", "Personality and Background",  "lblPersonalityBackground"},
    // No label on the sheet: it gets one of its own.
    {"cmbLangSelection",         "Add Language"},
    {"txtStr",                   "Strength",                    "lblAttStr"},
    {"txtDex",                   "Dexterity",                   "lblAttDex"},
    {"txtPer",                   "Perception",                  "lblAttPer"},
    {"txtCha",                   "Charisma",                    "lblAttCha"},
    {"txtInt",                   "Intelligence",                "lblAttInt"},
    {"txtWil",                   "Willpower",                   "lblAttWil"},
    {"txtSpd",                   "Speed",                       "lblAttSpd"},
    {"txtCon",                   "Constitution",                "lblAttCon"},
    {"txtCombat",                "Combat Rating",               "lblAttCombat"},
    {"txtMagic",                 "Magic Rating",                "lblAttMagic"},
    {"txtHitPoints",             "Hit Points",                  "lblAttHP"},
    {"txtHPDam",                 "Hit Point Damage",            "lblHPDam"},
    {"txtSubdual",               "Subdual Damage",              "lblSubdual"},
    {"txtSpellPen",              "Spell Penalty",               "lblSpellPen"},
    {"txtOtherMod",              "Other Modifiers",             "lblOtherMod"},
    // Language rows under the frame heading "Languages ---------  LVL -- RTG".
    {"txtLang1",                 "Language 1"},
    {"Text22",                   "Language 1 LVL"},
    {"Text26",                   "Language 1 RTG"},
    {"txtLang2",                 "Language 2"},
    {"Text25",                   "Language 2 LVL"},
    {"Text23",                   "Language 2 RTG"},
    {"txtLang3",                 "Language 3"},
    {"Text34",                   "Language 3 LVL"},
    {"Text33",                   "Language 3 RTG"},
    {"txtLang4",                 "Language 4"},
    {"Text32",                   "Language 4 LVL"},
    {"Text31",                   "Language 4 RTG"},
    {"txtLang5",                 "Language 5"},
    {"Text30",                   "Language 5 LVL"},
    {"Text29",                   "Language 5 RTG"},
    {"txtLang6",                 "Language 6"},
    {"Text28",                   "Language 6 LVL"},
    {"Text27",                   "Language 6 RTG"},
    {"txtLang7",                 "Language 7"},
    {"Text38",                   "Language 7 LVL"},
    {"Text37",                   "Language 7 RTG"},
    {"txtLang8",                 "Language 8"},
    {"Text36",                   "Language 8 LVL"},
    {"Text35",                   "Language 8 RTG"},
    {"txtLang9",                 "Language 9"},
    {"Text46",                   "Language 9 LVL"},
    {"Text45",                   "Language 9 RTG"},
    {"txtLang10",                "Language 10"},
    {"Text44",                   "Language 10 LVL"},
    {"Text43",                   "Language 10 RTG"},
    {"txtLang11",                "Language 11"},
    {"Text42",                   "Language 11 LVL"},
    {"Text41",                   "Language 11 RTG"},
    {"txtLang12",                "Language 12"},
    {"Text40",                   "Language 12 LVL"},
    {"Text39",                   "Language 12 RTG"},
    // Special ability rows: a name and two values without headings.
    {"Text21",                   "Special Ability 1"},
    {"Text47",                   "Special Ability 1 Value 1"},
    {"Text52",                   "Special Ability 1 Value 2"},
    {"Text18",                   "Special Ability 2"},
    {"Text53",                   "Special Ability 2 Value 1"},
    {"Text51",                   "Special Ability 2 Value 2"},
    {"Text19",                   "Special Ability 3"},
    {"Text50",                   "Special Ability 3 Value 1"},
    {"Text49",                   "Special Ability 3 Value 2"},
    {"Text20",                   "Special Ability 4"},
    {"Text48",                   "Special Ability 4 Value 1"},
    {"Text61",                   "Special Ability 4 Value 2"},
    {"Text16",                   "Special Ability 5"},
    {"Text60",                   "Special Ability 5 Value 1"},
    {"Text59",                   "Special Ability 5 Value 2"},
    {"Text17",                   "Special Ability 6"},
    {"Text58",                   "Special Ability 6 Value 1"},
    {"Text57",                   "Special Ability 6 Value 2"},
    {"Text15",                   "Special Ability 7"},
    {"Text56",                   "Special Ability 7 Value 1"},
    {"Text55",                   "Special Ability 7 Value 2"},
    {"Text14",                   "Special Ability 8"},
    {"Text54",                   "Special Ability 8 Value 1"},
    {"Text62",                   "Special Ability 8 Value 2"},
};
// clang-format on

const WindowDesign sheetDesign{"frmNewQuel",
                               "Quellmar Character Information",
                               WindowKind::Child,
                               Border::Sizable,
                               OpenState::Maximized,
                               StartPosition::PlacedByMain,
                               15240,
                               10185,
                               sheetControls,
                               {},
                               NoColour,
                               spokenNames};

// The boxes an archetype row is written to, in the row's order.
constexpr const char* attributeBoxes[quel::AttributeCount] = {
    "txtStr", "txtDex", "txtPer",    "txtCha",   "txtInt",       "txtWil",
    "txtSpd", "txtCon", "txtCombat", "txtMagic", "txtHitPoints",
};

constexpr const char* languageNameBoxes[] = {
    "txtLang1", "txtLang2", "txtLang3", "txtLang4",  "txtLang5",  "txtLang6",
    "txtLang7", "txtLang8", "txtLang9", "txtLang10", "txtLang11", "txtLang12",
};

} // namespace

const QString NewQuelForm::LanguagesFullMessage =
    QStringLiteral("All twelve language rows are full. Clear a row to add another language.");

NewQuelForm::NewQuelForm() : Form(sheetDesign) {}

const WindowDesign& NewQuelForm::formDesign() {
    return sheetDesign;
}

void NewQuelForm::connectHandlers() {
    on<QComboBox>("cmbRace", &QComboBox::activated, "cmbRace_click", [this] { cmbRace_click(); });
    on<QComboBox>("cmbArchtype", &QComboBox::activated, "cmbArchtype_click", [this] { cmbArchtype_click(); });
    on<QComboBox>("cmbLangSelection", &QComboBox::activated, "cmbLangSelection_click",
                  [this] { cmbLangSelection_click(); });
}

void NewQuelForm::Form_Load() {
    QStringList peoples;
    for (const quel::RaceRow& row : quel::raceTable())
        peoples << QString::fromLatin1(row.people);
    appendItems(control<QComboBox>("cmbRace"), peoples);
    appendItems(control<QComboBox>("cmbLangSelection"),
                {QStringLiteral("Common Quellmar"), QStringLiteral("High Quellmar")});
}

void NewQuelForm::cmbRace_click() {
    QComboBox* archetypes = control<QComboBox>("cmbArchtype");
    clearCombo(archetypes);
    const quel::RaceRow* row = quel::findRace(text("cmbRace"));
    if (!row || row->archetypes.size() == 0)
        return;
    QStringList names;
    for (const char* name : row->archetypes)
        names << QString::fromLatin1(name);
    appendItems(archetypes, names);
    // Selecting runs cmbArchtype_click before this handler returns, with the new people in place.
    selectEntry(archetypes, 0);
}

void NewQuelForm::cmbArchtype_click() {
    const quel::ArchetypeRow* row = quel::findArchetype(text("cmbRace"), text("cmbArchtype"));
    if (!row)
        return;
    for (int i = 0; i < quel::AttributeCount; ++i)
        setText(attributeBoxes[i], numberText(row->values[i]));
}

void NewQuelForm::cmbLangSelection_click() {
    const QString language = text("cmbLangSelection");
    if (language.isEmpty())
        return;
    for (const char* box : languageNameBoxes) {
        if (text(box).isEmpty()) {
            setText(box, language);
            return;
        }
    }
    platform().messageBox(LanguagesFullMessage, appTitle(), Platform::Icon::Warning);
}

} // namespace qg
