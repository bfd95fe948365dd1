/*
 * Looks up the eleven attribute values that belong to a people and an archetype taken together.
 * The rows sit in one constant array: archetypeTable() hands out a view of it, and findArchetype()
 * scans it from the top and returns a pointer into it. Nothing is built or changed at run time, so
 * the calls need no set-up and no particular order.
 */
#include "setting/quelarchetypes.h"

namespace qg::quel {

namespace {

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

std::span<const ArchetypeRow> archetypeTable() {
    // The array has static storage, so callers may keep the span, and pointers to its rows, for
    // the life of the program.
    return archetypes;
}

const ArchetypeRow* findArchetype(const QString& people, const QString& archetype) {
    // Both texts must match in full, case included: "Krograis (Blue)" with "Boatman" gives the row
    // with Dex 4 and HP 21, while "Krograis" alone matches no row.
    for (const ArchetypeRow& row : archetypes)
        if (people == QLatin1String(row.people) && archetype == QLatin1String(row.archetype))
            return &row;
    // Null is not the same as a row of zeros: "Safazes" with "Sailor" is found and holds eleven
    // zeros.
    return nullptr;
}

} // namespace qg::quel
