/*
 * Holds two constant tables and the exact-text searches over them. The first maps a people to the
 * archetypes it offers, the second maps a people and archetype together to eleven attribute
 * values. The two are linked by spelling alone: a people and one of its archetypes from the first
 * table form the key for findArchetype(). Both searches run from the top, stop at the first match
 * and return a pointer into the table, or null. The tables never change, so callers share them
 * freely and may call in any order.
 */
#include "setting/rules/queltables.h"

#include <iterator>

namespace qg::quel {

namespace {

// Row order is the order of the race list, and the names inside a row keep the order in which they
// are offered. An empty list, as for "Black Merobe", is a valid row: the people is known but
// offers no archetypes. The first three peoples have 14, 3 and 4 archetypes, and each of these 21
// names is repeated as a key in the attribute table below. Rename one in both places, or its
// lookup turns to null without any error. The array behind each initializer_list lives as long as
// this static table, so a copied row stays usable.
const RaceRow races[] = {
    {"Safazes",
     {"Archimage", "Flagellant", "Hospitaller Nun", "Iconographer", "Reliquarian", "Sailor", "Slayer",
      "Soldier", "Adjudicator", "Cultist", "Inquisitor", "Knight", "Warrior-Priest", "Witch Hunter"}},
    {"Krograis (Blue)", {"Boatman", "Warrior", "Scout"}},
    {"Krograis (Green)", {"Creatavist", "Administrator", "Botanomancer", "Horticulturist"}},
    {"Brados", {"Warrior"}},
    {"Vessiar", {"Lancer", "Personal Sustainer"}},
    {"Braiza", {"Warrior"}},
    {"Druwol", {"Thesam", "Mystic", "Seeker"}},
    {"Lesogeis",
     {"Hunter", "Miner", "Merchant", "Overseer", "Revenant", "Artillerist", "Geomancer", "Knife-Fighter"}},
    {"Mosor", {"Tribesman", "Tree-Dweller"}},
    {"Zatam", {"Islander"}},
    {"Sizapail", {"Concubine", "Warrior"}},
    {"Black Merobe", {}},
    {"Stopon", {"Musician"}},
    {"Sheidejel", {"Crytomancer"}},
    {"Krupusto", {"Astromancer"}},
    {"Noja", {"Warrior", "Witchman"}},
    {"Druleidur",
     {"Sky Sailor", "Illusionist-Artist", "Aeromancer", "Air Man", "Archimage", "Ark Captain", "Artisan",
      "Cryptomancer", "Enchanter", "Magician", "Merchant", "Messenger", "Mortician", "Priest", "Pyromancer",
      "Rogue Magician", "Warrior Mage", "Windpilot"}},
    {"Nuthar", {"Shaman", "Hunter", "Lizard Hunter", "Servant", "Mulem Rider", "Wagoneer"}},
    {"Zastutheis", {"Archer", "Lancer", "Nurse", "Swordswoman"}},
    {"Darkling", {"Shaman", "Warrior"}},
    {"Kakro", {"Witchwoman"}},
    {"Trotra", {"Wizard", "Merchant"}},
    {"Pairojei",
     {"Dune Sailor", "Priest of Leigroth", "Administrator", "Desert Scout", "Expositor", "Navigator",
      "Savant", "Thaumaturge"}},
    {"Juthei", {"Shaman", "Hillman"}},
    {"Thaiyeth ", {"Merchant-Priest of Wabis", "Assassian", "Merchant", "Necromancer", "Procurer", "Wizard"}},
    {"Vabrain", {"Thief"}},
    {"Zain", {"Sea Rogue"}},
    {"Madosha", {"Daughter of Terra", "Tunnel Runner", "Crystalmancer", "Artisan", "Priest", "Warrior"}},
    {"Kofaiss", {"Artificer", "Rhabdomancer"}},
    {"Dogo", {"Warrior"}},
    {"Stobo", {"Aristocrat", "Noble", "Servitor"}},
    {"Wairo", {"Warrior"}},
    {"Heterodoxist", {"Agent"}},
    {"Gruba", {"Slaver"}},
    {"Geidriyos", {"Merchant"}},
    {"Segres", {"Beastmaster", "Hunter"}},
    {"Yamobra", {"Bodyguard", "Marsh-Hunter", "Mercenary", "Mud-Miner", "Outcast"}},
    {"Geiya", {"Chirugeon", "Artillerist", "Tracker", "Warrior", "Warrior Priest"}},
    {"Movojur", {"Weaponsmith", "Auditor", "Merchant", "Mercenary", "Money Lender", "Trapsmith", "Wizard"}},
    {"Netritheth", {"Warrior"}},
    {"Ceicailum", {"Mystic Warrior", "Savant"}},
    {"Tuvel", {"Drug Merchant", "Maintainer", "Medicant", "Shizom Dancer", "Oracle", "Talismancer"}},
    {"Hocoth", {"Shapechanger"}},
    {"Vastai", {"Huntsman", "Ice Sailor", "Alchemist", "Priest", "Tundra Scout", "White Witch"}},
    {"Stiwa", {"Amber Trader"}},
    {"Lonados", {"Shaman"}},
    {"Monad", {"Servitor", "Hunter"}},
    {"Peceigir", {"Hunter"}},
    {"Muses", {"Artisan", "Telepath"}},
    {"Winus", {"Cannibal", "Witchdoctor"}},
    {"Weitres", {"Hunter", "Bounty Hunter", "Spirit Tracker"}},
    {"Oceanian", {"Priest", "Sea Nomad"}},
    {"Neideje", {"Trader"}},
    {"Kepodro", {"Dream Merchant", "Astromancer", "Guardian"}},
    {"Thigregol", {"Sea Trader"}},
    {"Kusti", {"Militiaman", "Noble"}},
    {"Kovel", {"Wind Reaper", "Assassian", "Desert Warrior", "Assassian-Mage", "Necromancer", "Wizard"}},
    {"Drogaiham", {"Tundra Rider", "Anarchist", "Witch"}},
    {"Kesei", {"Dragon Priestess", "Dragon Rider"}},
    {"Woyel", {"Artificer", "Spellweaver", "White Witch"}},
    {"Vaidras", {"Slaver", "Warrior"}},
    {"Brudra", {"Shaman", "Hunter"}},
    {"Veshoth", {"Warrior"}},
    {"Faicemus", {"Beggar"}},
    {"Thavaste",
     {"Mesa Sentinel", "Mesa Scout", "Litigator", "Collector", "Keeper of the Cemetery", "Polotician",
      "Waker", "Peacekeeper", "Renegade", "Bandit", "Agitator", "Alchemist", "Artisan"}},
    {"Tayol", {"Guard", "Gypsy", "Hunter", "Rogue"}},
    {"Drotrei", {"Priest", "Aquamancer", "Dragon Hunter", "Mariner"}},
    {"Leipes", {"Necromancer", "Warrior"}},
    {"Gotheiyen", {"Terrorist", "Magician", "Exile", "Necromancer"}},
    {"Redaya", {"Enchanter"}},
    {"Shelaistai", {"Performer"}},
    {"Thrall", {"Combat Medic", "Hunter", "Warrior", "Rite Master", "Tattoo Master", "Cavalry", "Outcast"}},
    {"Jedim", {}},
    {"Ivvo", {}},
    {"Grethor", {"Priestess of Terra"}},
    {"Jehor", {}},
    {"Watas", {}},
    {"Lejos", {}},
    {"Kosumo", {}},
    {"Tovik", {}},
    {"Topeim", {}},
    {"Hocar",
     {"Burglar", "Causidian", "Gambler", "Highwayman", "Faicemus", "Wizard", "Executioner", "Seaman"}},
};

// clang-format off
constexpr ArchetypeRow archetypes[] = {
    //                                      Str Dex Per Cha Int Wil Spd Con Cmb Mag  HP
    {"Safazes",          "Archimage",       { 0,  0,  1,  1,  1,  3,  0,  0,  0,  4, 20}},
    {"Safazes",          "Flagellant",      { 0,  0,  0, -2,  0,  4,  0,  1,  0,  1, 20}},
    {"Safazes",          "Hospitaller Nun", {-1,  0,  0,  0,  1,  2,  0, -1, -1,  1, 18}},
    {"Safazes",          "Iconographer",    { 1,  0,  0,  0,  1,  2,  0,  0,  0,  1, 20}},
    {"Safazes",          "Reliquarian",     { 0,  0,  1,  0,  2,  2,  0,  0,  0,  2, 19}},
    {"Safazes",          "Sailor",          { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Slayer",          { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Soldier",         { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Adjudicator",     { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Cultist",         { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Inquisitor",      { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Knight",          { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Warrior-Priest",  { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Safazes",          "Witch Hunter",    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Krograis (Blue)",  "Boatman",         { 0,  4,  1,  0,  0,  0,  2,  0,  3,  0, 21}},
    {"Krograis (Blue)",  "Warrior",         { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Krograis (Blue)",  "Scout",           { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Krograis (Green)", "Creatavist",      {-3,  2,  0,  1,  2,  2,  0, -3, -1,  4, 17}},
    {"Krograis (Green)", "Administrator",   { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Krograis (Green)", "Botanomancer",    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"Krograis (Green)", "Horticulturist",  { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
};
// clang-format on

} // namespace

std::span<const RaceRow> raceTable() {
    // A view, not a copy: the span and the rows reached through it stay valid for the life of the
    // program.
    return races;
}

const RaceRow* findRace(const QString& people) {
    // The comparison is case-sensitive and trims nothing. "Thaiyeth " is stored with its trailing
    // blank, nine characters in all, so asking for "Thaiyeth" with eight finds no row. Since the
    // first match wins, a second row with the same people would never be reached.
    for (const RaceRow& row : races)
        if (people == QLatin1String(row.people))
            return &row;
    // Callers must test for null before reading archetypes. A people with an empty list does not
    // end here; it returns its row.
    return nullptr;
}

std::span<const ArchetypeRow> archetypeTable() {
    // The position of a value in a row is its meaning, in the order of the table's column heading:
    // index 0 is Str, index 10 is HP. A row with too few values still compiles and is filled up
    // with zeros at the end. Were the first 0 of "Boatman" dropped, its 4 would move from Dex to
    // Str and its HP would become 0. A row with more than eleven values does not compile.
    return archetypes;
}

const ArchetypeRow* findArchetype(const QString& people, const QString& archetype) {
    // The archetype alone is not a key, because peoples share names. "Archimage" is offered by
    // both "Safazes" and "Druleidur", but has values just for the first: "Safazes" gives the row
    // ending in Mag 4 and HP 20, "Druleidur" runs through the whole table and finds nothing.
    for (const ArchetypeRow& row : archetypes)
        if (people == QLatin1String(row.people) && archetype == QLatin1String(row.archetype))
            return &row;
    // Null means that no values exist for the pair. A row of zeros, such as "Krograis (Blue)" with
    // "Scout", is a found row, so callers must tell the two apart by the pointer and not by the
    // values.
    return nullptr;
}

} // namespace qg::quel
