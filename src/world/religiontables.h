#pragma once
// The deities of Quellmar and what is known of them. The key is the exact text listed.

#include <span>

namespace qg {

struct Deity {
    const char* name;        // as listed in cmbDieties
    const char* description; // nullptr where nothing is written yet
};

// The deities in the order they are listed.
std::span<const Deity> deityTable();

} // namespace qg
