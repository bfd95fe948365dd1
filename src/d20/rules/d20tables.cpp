/*
 * Holds the people and class tables as compile-time constants and answers lookups over them by
 * text. A people's row stores flags and bit sets, which classList expands into class texts; the
 * form later hands the chosen text to findClassRoll to get that class's roll. Texts are thus the
 * link between the two tables, so a spelling changed in one must change in the other. The lookups
 * return pointers into static storage, which stay valid for the whole run and must not be freed.
 */
#include "d20/rules/d20tables.h"

namespace qg::d20 {

namespace {

// Positions matter here: bit i of a row's Magician set names entry 1 + i, and bit i of its Scholar
// set names entry 13 + i. Mage::Shaman is bit 8, so it stands for entry 9. Inserting or moving a
// text means adjusting the enums and the position constants below with it.
constexpr const char* ClassOrder[] = {
    "Barbarian",
    "Magician, Priest",
    "Magician, Pyromancer",
    "Magician, Geomancer",
    "Magician, Aquamancers",
    "Magician, Aeromancers",
    "Magician, Natural",
    "Magician, Wizard",
    "Magician, Witch",
    "Magician, Shaman",
    "Magician, Mystic",
    "Magician, Necromancer",
    "Rogue",
    "Scholar, Alchemist",
    "Scholar, Savant",
    "Scholar, Technomancy",
    "Scholar, Thaumaturgy",
    "Scout",
    "Warrior",
    "Mystic Warrior",
    "Telempath",
};
// Where the parts of the class order start; a row's last entry is one of the final three texts.
constexpr int MagicianFirst = 1, MagicianCount = 11;
// The count must equal the number of bits in Scholar::All, or classList would skip a set bit or
// read past the Scholar texts.
constexpr int ScholarFirst = 13, ScholarCount = 4;
// Rogue sits between the Magician and Scholar runs and Scout follows the latter, so lengthening a
// run shifts these positions too.
constexpr int RogueAt = 12, ScoutAt = 17;

// Reads like the race table: "yes" cells and dashes.
constexpr bool Yes = true;
constexpr bool No = false;
// A null last entry adds no text to the class list. This bare name is a pointer, unlike Mage::None
// and Scholar::None, which are empty bit sets.
constexpr const char* None = nullptr;
constexpr const char* Warrior = "Warrior";
constexpr Sexes FM = Sexes::FemaleMale;
constexpr Sexes F = Sexes::FemaleOnly;
// Fills the trailing racialHitPoints field. Rows that leave it out get the member's default of
// false.
constexpr bool RacialHitPoints = true;

// How many class texts a row's flags stand for.
constexpr int countBits(unsigned bits) {
    // Each pass clears the lowest set bit, so the loop runs once per set bit: binary 1101 becomes
    // 1100, 1000, then 0, giving 3.
    int n = 0;
    for (; bits; bits &= bits - 1)
        ++n;
    return n;
}
// Counts one for each text that classList would append, so a new kind of class flag has to be
// added to both. For Druwol this is 0 + 11 + 0 + 4 + 0 + 0 = 15.
constexpr int classesOf(const Race& r) {
    return int(r.barbarian) + countBits(r.magicians) + int(r.rogue) + countBits(r.scholars) + int(r.scout) +
           int(r.lastEntry != nullptr);
}

// clang-format off
constexpr Race RaceTable[] = {
    //  name                Barb  Magician set  Rogue Scholar set         Scout Last entry        Classes Sexes  Gold  Str Dex Con Wis Int Cha
    {"Safazes",            No,   Mage::All,     No,  Scholar::All,       Yes,  Warrior,          17, FM,    0, {{ 0,  0,  0,  1,  0, -1}}},
    {"Krograis (Blue)",    Yes,  Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          19, FM,    0, {{-1,  1,  0,  0,  0,  0}}},
    {"Krograis (Green)",   Yes,  Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          19, FM,    0, {{-1,  1,  0,  0,  0,  0}}},
    {"Brados",             Yes,  Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          19, FM,    0, {{ 0,  2,  0, -2,  0, -2}}},
    {"Druwol",             No,   Mage::All,     No,  Scholar::All,       No,   None,             15, FM,    0, {{-1,  0,  0,  2,  2,  0}}},
    {"Lesogeis",           Yes,  Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          19, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Sheidejel",          Yes,  Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          19, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Druleidur",          No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  0, -1,  0,  1,  0}}},
    {"Nuthar",             Yes,  Mage::All,     Yes, Scholar::None,      Yes,  Warrior,          15, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Zastutheis",         No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, F,     0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Kakro",              No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Trotra",             Yes,  Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          19, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Pairojei",           No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Thaiyeth ",          No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Madosha",            No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{-1,  2,  0,  0,  0,  0}}},
    {"Kofaiss",            No,   Mage::All,     Yes, Scholar::All,       No,   None,             16, FM,    0, {{-2,  0,  0,  0,  2,  0}}},
    {"Dogo",               Yes,  Mage::All,     Yes, Scholar::None,      Yes,  Warrior,          15, FM,    0, {{ 0,  0, -1,  1,  0,  0}}},
    {"Geidriyos",          No,   Mage::All,     Yes, Scholar::All,       No,   None,             16, FM, 1000, {{ 0,  0,  0,  0,  0,  0}}},
    {"Segres",             Yes,  Mage::None,    Yes, Scholar::None,      Yes,  Warrior,           4, FM,    0, {{-1,  1,  0,  0,  0, -1}}},
    {"Geiya",              No,   Mage::Wizard,  Yes, Scholar::None,      Yes,  Warrior,           4, FM,    0, {{ 1,  0,  1,  0, -1, -2}}},
    {"Movojur",            No,   Mage::All,     Yes, Scholar::All,       No,   None,             16, FM,  500, {{-1,  1,  0,  0,  1, -1}}},
    {"Netritheth",         Yes,  Mage::None,    No,  Scholar::None,      Yes,  Warrior,           3, FM,    0, {{ 5, -2,  0, -1,  0, -3}}, RacialHitPoints},
    {"Ceicailum",          No,   Mage::All,     Yes, Scholar::All,       Yes,  "Mystic Warrior", 18, FM,    0, {{-1,  1,  0,  0,  0,  0}}},
    {"Vastai",             No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Muses",              No,   Mage::Natural, No,  Scholar::None,      No,   "Telempath",       2, FM,    0, {{-3,  1,  0,  0,  0,  2}}},
    {"Weitres",            Yes,  Mage::Shaman,  Yes, Scholar::None,      Yes,  Warrior,           5, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Neideje",            Yes,  Mage::None,    Yes, Scholar::None,      Yes,  Warrior,           4, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Kepodro",            No,   Mage::All,     Yes, Scholar::All,       No,   Warrior,          17, FM,    0, {{-1,  0,  0,  0,  1,  0}}},
    {"Krestabus",          No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Woyel",              No,   Mage::All,     Yes, Scholar::All,       Yes,  None,             17, FM,    0, {{-2,  2,  0,  0,  0,  0}}},
    {"Thavaste",           No,   Mage::None,    Yes, Scholar::Alchemist, Yes,  None,              3, FM,    0, {{-1, -1,  0,  0,  4,  0}}},
    {"Tayol",              No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  0,  0,  0,  0,  1}}},
    {"Drotrei",            Yes,  Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          19, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Redaya",             No,   Mage::All,     Yes, Scholar::All,       No,   None,             16, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Shelaistai",         No,   Mage::All,     Yes, Scholar::None,      Yes,  None,             13, FM,    0, {{-1,  0,  0,  0,  0,  2}}},
    {"Thrall",             Yes,  Mage::None,    No,  Scholar::None,      Yes,  Warrior,           3, FM,    0, {{ 3,  0,  0,  0, -2, -1}}},
    {"Ivvo",               Yes,  Mage::Shaman,  Yes, Scholar::None,      Yes,  Warrior,           5, FM,    0, {{ 3,  0,  0,  0, -2, -3}}},
    {"Grethor",            No,   Mage::None,    No,  Scholar::All,       Yes,  Warrior,           6, FM,    0, {{ 2, -2,  0,  0,  0,  0}}},
    {"Brolol",             No,   Mage::None,    Yes, Scholar::All,       Yes,  Warrior,           7, FM,    0, {{ 0,  3,  0,  0,  0,  0}}},
    {"Lejos",              No,   Mage::None,    Yes, Scholar::All,       Yes,  Warrior,           7, FM,    0, {{ 0,  0,  0,  0,  0,  0}}},
    {"Yaloje",             No,   Mage::None,    Yes, Scholar::None,      Yes,  Warrior,           3, FM,    0, {{ 0,  0,  0,  1,  0,  0}}},
    {"Hocar",              No,   Mage::All,     Yes, Scholar::All,       Yes,  Warrior,          18, FM,    0, {{ 0,  1,  0,  0,  0,  1}}},
};

// The Classes column is the count of the class list each row's flags build.
constexpr bool classCountsMatchFlags() {
    for (const Race& r : RaceTable)
        if (r.classCount != classesOf(r))
            return false;
    return true;
}
// A mismatch stops the build, so a changed flag needs its Classes number changed in the same edit.
// Only the totals are compared: swapping one Magician bit for another leaves the count equal and
// passes.
static_assert(classCountsMatchFlags(), "a race row's Classes column disagrees with its class flags");

// Rows are found by text, so their order need not follow ClassOrder. With draws below 1, the 4, 4,
// 4 rows give wealth from 10 * 4 = 40 up to 10 * 19 = 190, and the Scholar rows from 60 to 290.
// The factor h bounds x below 2h + 2, so h = 3 gives a floor(x) of 2 to 7.
constexpr ClassRoll ClassRollTable[] = {
    // class text                 h  hit points          n  m  k
    {"Barbarian",                 5, HitRule::Barbarian, 4, 4, 4},
    {"Magician, Priest",          3, HitRule::Standard,  4, 4, 4},
    {"Magician, Pyromancer",      3, HitRule::Standard,  4, 4, 4},
    {"Magician, Geomancer",       3, HitRule::Standard,  4, 4, 4},
    {"Magician, Aquamancers",     3, HitRule::Standard,  4, 4, 4},
    {"Magician, Aeromancers",     3, HitRule::Standard,  4, 4, 4},
    {"Magician, Natural",         3, HitRule::Standard,  4, 4, 4},
    {"Magician, Wizard",          3, HitRule::Standard,  4, 4, 4},
    {"Magician, Witch",           3, HitRule::Standard,  4, 4, 4},
    {"Magician, Shaman",          3, HitRule::Standard,  4, 4, 4},
    {"Magician, Crystalmancer",   3, HitRule::Standard,  4, 4, 4},
    {"Magician, Mystic",          3, HitRule::Standard,  4, 4, 4},
    {"Magician, Necromancer",     3, HitRule::Standard,  4, 4, 4},
    {"Rogue",                     3, HitRule::Standard,  4, 4, 4},
    {"Scholar, Alchemist",        3, HitRule::Standard,  4, 6, 6},
    {"Scholar, Savant",           3, HitRule::Standard,  4, 6, 6},
    {"Scholar, Technomancy",      3, HitRule::Standard,  4, 6, 6},
    {"Scholar, Thaumaturgy",      3, HitRule::Standard,  4, 6, 6},
    {"Scout",                     4, HitRule::Martial,   5, 4, 5},
    {"Warrior",                   5, HitRule::Martial,   6, 4, 6},
};
// clang-format on

QString text(const char* s) {
    return QString::fromLatin1(s);
}

} // namespace

// Scans from the top and returns the first match, so a people's name must be unique in the table.
// One key, "Thaiyeth ", ends in a blank; trimming a text before the lookup would lose that people.
const Race* findRace(const QString& name) {
    for (const Race& r : RaceTable)
        if (name == text(r.name))
            return &r;
    return nullptr;
}

// Keeps table order and the names unaltered, blanks included, because the text picked from the
// list comes back as the key for findRace.
QStringList raceNames() {
    QStringList names;
    for (const Race& r : RaceTable)
        names.append(text(r.name));
    return names;
}

// Appends in a fixed order: Barbarian, Magicians, Rogue, Scholars, Scout, last entry. Weitres
// yields Barbarian; Magician, Shaman; Rogue; Scout; Warrior, which are the 5 its row declares.
QStringList classList(const Race& race) {
    QStringList out;
    if (race.barbarian)
        out.append(text(ClassOrder[0]));
    // Geiya has only Mage::Wizard, bit 6, so the test succeeds at i = 6 and picks entry 1 + 6,
    // "Magician, Wizard".
    for (int i = 0; i < MagicianCount; ++i)
        if (race.magicians & (1u << i))
            out.append(text(ClassOrder[MagicianFirst + i]));
    if (race.rogue)
        out.append(text(ClassOrder[RogueAt]));
    // Same scheme, offset by 13: Thavaste's Scholar::Alchemist is bit 0 and picks entry 13.
    for (int i = 0; i < ScholarCount; ++i)
        if (race.scholars & (1u << i))
            out.append(text(ClassOrder[ScholarFirst + i]));
    if (race.scout)
        out.append(text(ClassOrder[ScoutAt]));
    // This text comes from the row itself and not from ClassOrder, and the null test has to come
    // before the conversion.
    if (race.lastEntry)
        out.append(text(race.lastEntry));
    return out;
}

// Both texts are returned unless the row says FemaleOnly, which only Zastutheis does.
QStringList sexList(const Race& race) {
    if (race.sexes == Sexes::FemaleOnly)
        return {QStringLiteral("Female")};
    return {QStringLiteral("Female"), QStringLiteral("Male")};
}

// The span views the static table without copying it, so it may be kept for as long as the program
// runs.
std::span<const ClassRoll> classRolls() {
    return ClassRollTable;
}

// Returns null for a text without a row, such as an empty one, "Mystic Warrior" or "Telempath".
// The form's roll then skips hit points and wealth, so callers must test the result before using
// it.
const ClassRoll* findClassRoll(const QString& name) {
    for (const ClassRoll& c : ClassRollTable)
        if (name == text(c.name))
            return &c;
    return nullptr;
}

} // namespace qg::d20
