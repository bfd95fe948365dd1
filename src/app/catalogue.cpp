/*
 * Joins the window lists of the features into one, the application's own first, then d20, setting
 * and world, and gives out the main window's design.
 */
#include "app/catalogue.h"

#include "app/mainform.h"
#include "d20/d20windows.h"
#include "setting/settingwindows.h"
#include "world/worldwindows.h"

namespace qg {

const WindowDesign& mainWindowDesign() {
    return MainForm::formDesign();
}

std::vector<WindowEntry> fullCatalogue() {
    std::vector<WindowEntry> all = appWindows();
    for (auto part : {d20Windows(), settingWindows(), worldWindows()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace qg
