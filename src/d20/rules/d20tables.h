#pragma once
// The D20 game data: the peoples with their classes, sexes and attribute modifiers, and the
// classes with their hit-point and wealth rolls. Keys are the exact texts shown in the lists.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

namespace qg::d20 {

// Bits naming entries of the Magician set, in the set's order.
namespace Mage {
enum : unsigned {
    None = 0,
    Priest = 1u << 0,
    Pyromancer = 1u << 1,
    Geomancer = 1u << 2,
    Aquamancers = 1u << 3,
    Aeromancers = 1u << 4,
    Natural = 1u << 5,
    Wizard = 1u << 6,
    Witch = 1u << 7,
    Shaman = 1u << 8,
    Mystic = 1u << 9,
    Necromancer = 1u << 10,
    All = (1u << 11) - 1,
};
}

// Bits naming entries of the Scholar set, in the set's order.
namespace Scholar {
enum : unsigned {
    None = 0,
    Alchemist = 1u << 0,
    Savant = 1u << 1,
    Technomancy = 1u << 2,
    Thaumaturgy = 1u << 3,
    All = (1u << 4) - 1,
};
}

enum class Sexes { FemaleMale, FemaleOnly };

// Attribute positions in the order the race selection writes and the roll draws them.
enum Attribute { Str, Dex, Con, Wis, Int, Cha, AttributeCount };

struct Race {
    const char* name;
    bool barbarian;
    unsigned magicians; // Mage bits
    bool rogue;
    unsigned scholars; // Scholar bits
    bool scout;
    const char* lastEntry; // "Warrior", "Mystic Warrior", "Telempath" or nullptr
    int classCount;        // the number of class texts the row stands for; checked against the flags
    Sexes sexes;
    std::int16_t goldBonus;                             // added to the wealth shown, never kept
    std::array<std::int16_t, AttributeCount> modifiers; // Str, Dex, Con, Wis, Int, Cha
    // Whether the classes' racial hit-point rules apply to this people (Netritheth alone); each
    // class row says what its racial rule is.
    bool racialHitPoints = false;
};

// Exact lookup (case and blanks count); null when no people has that name.
const Race* findRace(const QString& name);
QStringList raceNames();
QStringList classList(const Race& race);
QStringList sexList(const Race& race);

// How a class turns x = h*v + h*u + 2 and the level L into hit points.
// The racial forms hold under a people whose row sets racialHitPoints.
enum class HitRule {
    Standard,  // floor(x) * L, whatever the people
    Martial,   // floor(x) * L; racial: floor(x) * (L - 1) + 24
    Barbarian, // floor(x * L); racial: floor(x * (L - 1) + 24)
};

struct ClassRoll {
    const char* name;
    int h; // hit-point factor
    HitRule rule;
    int n, m, k; // wealth: 10 * floor(m * (r1 + ... + rn) + k)
};

// The 20 classes that roll hit points and wealth.
std::span<const ClassRoll> classRolls();
const ClassRoll* findClassRoll(const QString& name);

} // namespace qg::d20
