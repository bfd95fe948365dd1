#pragma once
// The peoples of the setting's own rules and the archetypes each of them offers.

#include <QString>
#include <initializer_list>
#include <span>

namespace qg::quel {

struct RaceRow {
    const char* people; // exact text of the race list entry (a trailing blank counts)
    std::initializer_list<const char*> archetypes; // in the order they are added to the list
};

// All peoples, in the order of the race list.
std::span<const RaceRow> raceTable();

// The row whose key equals the text exactly, or null.
const RaceRow* findRace(const QString& people);

} // namespace qg::quel
