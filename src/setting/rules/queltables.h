#pragma once
// The tables of the setting's own rules: the peoples with the archetypes each offers, and the
// attribute rows by people and archetype. Only a few pairs have attribute values; for every other
// pair the sheet's attribute block stays as it is.

#include <QString>
#include <array>
#include <cstdint>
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

// Strength, Dexterity, Perception, Charisma, Intelligence, Willpower, Speed, Constitution,
// Combat Rating, Magic Rating, Hit Points.
constexpr int AttributeCount = 11;
using AttributeRow = std::array<std::int16_t, AttributeCount>;

struct ArchetypeRow {
    const char* people;
    const char* archetype;
    AttributeRow values;
};

std::span<const ArchetypeRow> archetypeTable();

// The row for exactly this pair, or null.
const ArchetypeRow* findArchetype(const QString& people, const QString& archetype);

} // namespace qg::quel
