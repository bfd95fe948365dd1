#include "app/catalogue.h"

namespace qg {

std::vector<WindowEntry> fullCatalogue() {
    std::vector<WindowEntry> all = appWindows();
    for (auto part : {d20Windows(), settingWindows(), worldWindows()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace qg
