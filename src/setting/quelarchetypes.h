#pragma once
// Attribute rows by people and archetype. Only a few peoples have values; for every other
// pair the sheet's attribute block stays as it is.

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace qg::quel {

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
