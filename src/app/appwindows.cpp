// Windows that stand for features not built yet: a caption, a size, nothing else.

#include "app/aboutform.h"
#include "app/catalogue.h"
#include "app/mainform.h"
#include "app/splashform.h"
#include "core/form.h"

namespace qg {

namespace {

// Being constexpr, this lets the whole table below be built at compile time. The 4680 by 3090 size
// matches the one mainform.cpp gives the main window.
constexpr WindowDesign placeholder(const char* name, const char* caption) {
    return childWindow(name, caption, 4680, 3090);
}

// Each name here also stands in the last column of a row of the menu table in mainform.cpp, and
// the two spellings have to agree, because the entry shows its window by that name. Giving a
// feature its real window means taking its row out here, so that the catalogue does not list the
// name twice.
constexpr WindowDesign Placeholders[] = {
    placeholder("frmAddHouseRules", "Add House Rules"),
    placeholder("frmConvertToD20", "Convert To D20"),
    placeholder("frmConvertToQuel", "Convert To Quellmar"),
    placeholder("frmCreateMonster", "Create New Monster"),
    placeholder("frmEditHouseRules", "Edit House Rules"),
    placeholder("frmEditItem", "Edit Item"),
    placeholder("frmEditMonster", "Edit Custom Monster"),
    placeholder("frmEditSkills", "Edit Quellmar Skills"),
    placeholder("frmEditSpells", "Edit Spells"),
    placeholder("frmGenerateEncounters", "Generate Monster Encounter"),
    placeholder("frmKingdoms", "Kingdoms"),
    placeholder("frmNewHouse", "New House Rules Character"),
    placeholder("frmRaces", "Quellmar Races"),
    placeholder("frmRandomSpell", "Randomly Created Spell"),
    placeholder("frmShowAllMonster", "Show All Monsters"),
    placeholder("frmShowAllSkills", "Show All Skills"),
    placeholder("frmShowAllSpells", "Show All Spells"),
    placeholder("frmShowItems", "Show Items"),
    placeholder("frmSpellCreator", "Custom Spell Creator"),
    placeholder("frmUpdateD20", "Update a D20 Character"),
    placeholder("frmUpdateHouse", "Update a House Rule Character"),
    placeholder("frmUpdateQuel", "Upadte A Quellmar Character"),
    placeholder("frmWildlife", "Quellmar Wildlife"),
};

} // namespace

std::vector<WindowEntry> appWindows() {
    std::vector<WindowEntry> entries{
        windowEntry<SplashForm>(),
        windowEntry<MainForm>(),
        windowEntry<AboutForm>(),
    };
    // The reference hands over the table's own element, which lasts as long as the program, rather
    // than a copy that dies with each turn of the loop.
    for (const WindowDesign& design : Placeholders)
        entries.push_back(windowEntry(design));
    return entries;
}

} // namespace qg
